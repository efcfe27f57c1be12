#include "platform/system/UserFolders.h"

// A browser page has no user folders: the game keeps its own inside the data
// folder, which the page keeps in the browser's storage (web/page/storage.js),
// so the copy an import makes first is still there after a reload.
namespace platform {

std::string UserFolder(const std::string&, const std::string& fallback) { return CreatedFolder("/data/" + fallback); }

std::string DocumentsFolder() { return UserFolder("XDG_DOCUMENTS_DIR", "Documents"); }

}  // namespace platform
