#include <emscripten.h>

#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/system/Pictures.h"

// In a browser the phone's gallery is reached by a download or the share
// sheet (web/page/phone.js); photos wait in memory only until then.
namespace platform {

std::string PicturesFolder() {
  const std::string folder = "/photos";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    Log::Error("Could not create the folder " + folder + ": " + error.message());
    return {};
  }
  return folder;
}

bool SharePicture(const std::string& path) {
  return EM_ASM_INT({ return Module.shareFile ? Module.shareFile(UTF8ToString($0), 'image/png') : 0; },
                    path.c_str()) == 1;
}

}  // namespace platform
