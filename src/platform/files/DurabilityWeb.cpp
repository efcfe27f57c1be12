#include <emscripten.h>

#include "platform/files/Durability.h"

namespace platform {

// The page owns the copying (web/page/storage.js): it runs one copy at a
// time and runs it once more when writes came during one.
EM_JS(void, KeepDataFolderInPage, (), { if (Module.keepDataFolder) Module.keepDataFolder(); });

void KeepDataFolder() { KeepDataFolderInPage(); }

}  // namespace platform
