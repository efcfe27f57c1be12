#include <emscripten.h>

#include <string>

#include "app/DesktopBackups.h"
#include "foundation/backup/BackupActions.h"
#include "platform/Engine.h"

// The browser's form of the back-ups: the zip written as on the desktop is
// then downloaded; a restore picks a zip with the browser's file picker, and
// the picked file takes the path of a file dropped on the page (the same
// checks and question as on the desktop, web/page/phone.js).
namespace app {

void DesktopBackups::BackUp() {
  const std::string written = foundation::BackupActions::ExportWithToast(engine_);
  if (written.empty()) return;
  EM_ASM({ if (Module.downloadFile) Module.downloadFile(UTF8ToString($0), 'application/zip'); }, written.c_str());
}

void DesktopBackups::Restore() {
  EM_ASM({ if (Module.pickFile) Module.pickFile('.zip,application/zip'); });
}

}  // namespace app
