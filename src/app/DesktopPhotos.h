#pragma once
// The photo album port on the engine: the renderer's capture of the scene
// (none without a renderer), the user's pictures folder, and the system's
// share.
#include "foundation/ports/Photos.h"

namespace platform {
class Engine;
}

namespace app {

class DesktopPhotos final : public foundation::ports::Photos {
 public:
  explicit DesktopPhotos(platform::Engine& engine) : engine_(engine) {}

  platform::Pixels Capture() override;
  std::string Folder() override;
  void Saved(const std::string& path) override;
  bool Share(const std::string& path) override;

 private:
  platform::Engine& engine_;
};

}  // namespace app
