/*
 * Photographs the engine's current scene through its renderer, giving an empty Pixels when there
 * is none, and leaves the pictures folder and the sharing of a file to the platform layer.
 */
#include "app/DesktopPhotos.h"

#include "platform/Engine.h"
#include "platform/system/Pictures.h"

namespace app {

platform::Pixels DesktopPhotos::Capture() {
  platform::Renderer* renderer = engine_.renderer();
  return renderer ? renderer->Capture(engine_.scene()) : platform::Pixels{};
}

std::string DesktopPhotos::Folder() { return platform::PicturesFolder(); }

// The desktop's gallery is the pictures folder itself.
void DesktopPhotos::Saved(const std::string&) {}

bool DesktopPhotos::Share(const std::string& path) { return platform::SharePicture(path); }

}  // namespace app
