#include <filesystem>

#include "platform/core/Log.h"
#include "platform/files/Paths.h"

namespace platform {

// The page mounts the browser's storage at /data and loads the content at
// /content before the game starts (web/page/storage.js).
Paths Paths::Resolve(const std::string& dataDirOverride, const std::string& contentDirOverride) {
  Paths paths;
  paths.persistentData = dataDirOverride.empty() ? "/data" : dataDirOverride;
  paths.streamingAssets = contentDirOverride.empty() ? "/content" : contentDirOverride;
  std::error_code error;
  std::filesystem::create_directories(paths.persistentData, error);
  if (error) Log::Error("Could not create the data folder " + paths.persistentData + ": " + error.message());
  return paths;
}

}  // namespace platform
