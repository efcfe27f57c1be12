/*
 * Makes the suit book available to the panel registry through one call.
 */
#include "collection/RegisterBookPanels.h"

#include "collection/BookPanel.h"
#include "foundation/panels/PanelRegistry.h"

namespace collection {

void RegisterBookPanels() { foundation::PanelRegistry::Register<BookPanel>(); }

}  // namespace collection
