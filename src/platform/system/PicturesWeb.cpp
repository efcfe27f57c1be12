#include <emscripten.h>

#include "platform/system/Pictures.h"
#include "platform/system/UserFolders.h"

// In a browser the phone's gallery is reached by a download or the share
// sheet (web/page/phone.js); photos wait in memory only until then.
namespace platform {

std::string PicturesFolder() { return CreatedFolder("/photos"); }

bool SharePicture(const std::string& path) {
  return EM_ASM_INT({ return Module.shareFile ? Module.shareFile(UTF8ToString($0), 'image/png') : 0; },
                    path.c_str()) == 1;
}

}  // namespace platform
