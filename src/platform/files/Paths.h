#pragma once
// Where the game's files live: the persistent-data folder (the player's
// saves and settings) and the streaming-assets folder (installed content).
#include <string>

namespace platform {

struct Paths {
  std::string persistentData;   // no trailing slash
  std::string streamingAssets;  // no trailing slash

  // SDL's pref path unless overridden; the content folder next to the binary
  // unless overridden. Creates the data folder when missing.
  static Paths Resolve(const std::string& dataDirOverride, const std::string& contentDirOverride);
};

}  // namespace platform
