/*
 * Registers three reward windows in one call, so a caller needs none of their headers; a new
 * shared window needs its own line here.
 */
#include "collection/RegisterRewardPanels.h"

#include "collection/AdsCongratulaWindow.h"
#include "collection/BookRewardPanel.h"
#include "collection/BookRewardSuitPanel.h"
#include "foundation/panels/PanelRegistry.h"

namespace collection {

void RegisterRewardPanels() {
  foundation::PanelRegistry::Register<BookRewardPanel>();
  foundation::PanelRegistry::Register<BookRewardSuitPanel>();
  foundation::PanelRegistry::Register<AdsCongratulaWindow>();
}

}  // namespace collection
