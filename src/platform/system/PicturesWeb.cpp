#include <emscripten.h>

#include "platform/system/Pictures.h"
#include "platform/system/UserFolders.h"

// In a browser the phone's gallery is reached by a download or the share
// sheet (web/page/phone.js). The photos themselves stay in the data folder,
// which the page keeps in the browser's storage, so a reload keeps them.
namespace platform {

std::string PicturesFolder() { return CreatedFolder("/data/Pictures"); }

bool SharePicture(const std::string& path) {
  return EM_ASM_INT({ return Module.shareFile ? Module.shareFile(UTF8ToString($0), 'image/png') : 0; },
                    path.c_str()) == 1;
}

}  // namespace platform
