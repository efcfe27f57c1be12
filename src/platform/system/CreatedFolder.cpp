#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/system/UserFolders.h"

// Apart from the folders' names, which a browser page names its own way
// (UserFoldersWeb.cpp).
namespace platform {

std::string CreatedFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    Log::Error("Could not create the folder " + folder + ": " + error.message());
    return {};
  }
  return folder;
}

}  // namespace platform
