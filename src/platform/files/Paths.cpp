/*
 * Works out the two folders the game uses and returns them as absolute paths. An override wins;
 * otherwise SDL supplies the location, and each choice goes through the same clean-up so callers
 * can append "/name". Failures are logged or papered over with a relative folder, never reported
 * to the caller.
 */
#include "platform/files/Paths.h"

#include <SDL.h>

#include <filesystem>

#include "platform/core/Log.h"

namespace platform {
namespace {

// SDL builds the per-user data path from these two names, so changing either one points the game
// at another folder and leaves existing saves behind.
constexpr const char* kStudio = "tinyowl";
constexpr const char* kGame = "dollhouse";

// Absolute and without a trailing slash, so "folder + '/' + name" is right.
std::string Normalised(const std::filesystem::path& folder) {
  // Should the working directory be unreadable, the path stays as given, possibly relative. The
  // size check in the loop below keeps the root folder "/" from becoming empty.
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(folder, error);
  if (error) absolute = folder;
  std::string text = absolute.lexically_normal().string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

// Takes ownership of a string SDL allocated: it is copied, then freed with SDL's own allocator.
// Null becomes an empty string, which Resolve tests for.
std::string TakeSdlPath(char* path) {
  std::string text = path ? path : "";
  SDL_free(path);
  return text;
}

}  // namespace

Paths Paths::Resolve(const std::string& dataDirOverride, const std::string& contentDirOverride) {
  Paths paths;
  std::string data = dataDirOverride;
  if (data.empty()) {
    data = TakeSdlPath(SDL_GetPrefPath(kStudio, kGame));
    if (data.empty()) {
      Log::Error(std::string("No folder for the game's data (") + SDL_GetError() + "); using ./data");
      data = "data";
    }
  }
  paths.persistentData = Normalised(data);
  std::error_code error;
  std::filesystem::create_directories(paths.persistentData, error);
  if (error) Log::Error("Could not create the data folder " + paths.persistentData + ": " + error.message());

  std::string content = contentDirOverride;
  // SDL's base path ends in a separator, so the name is appended directly. If SDL has none, this
  // becomes plain "content", relative to the working directory.
  if (content.empty()) content = TakeSdlPath(SDL_GetBasePath()) + "content";
  paths.streamingAssets = Normalised(content);
  return paths;
}

}  // namespace platform
