/*
 * Forwards each request to BackupActions, handing on the engine this object refers to.
 */
#include "app/DesktopBackups.h"

#include "foundation/backup/BackupActions.h"

namespace app {

void DesktopBackups::BackUp() { foundation::BackupActions::ExportWithToast(engine_); }

void DesktopBackups::Restore() { foundation::BackupActions::OfferNewestImport(engine_); }

}  // namespace app
