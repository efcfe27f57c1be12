#include <emscripten.h>

#include "platform/files/Durability.h"

namespace platform {

// The page owns the copying (web/page/storage.js): one IndexedDB
// transaction at the end of the running task, for every write it made.
EM_JS(void, KeepDataFolderInPage, (), { if (Module.keepDataFolder) Module.keepDataFolder(); });

void KeepDataFolder() { KeepDataFolderInPage(); }

}  // namespace platform
