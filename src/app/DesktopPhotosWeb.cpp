#include <emscripten.h>

#include "app/DesktopPhotos.h"
#include "foundation/ports/GrownUpGate.h"
#include "platform/Engine.h"
#include "platform/system/Pictures.h"

// The browser's form of the album: a photo leaves the game, as a download
// or through the share sheet, only after a grown-up's answer on the gate.
namespace app {

platform::Pixels DesktopPhotos::Capture() {
  platform::Renderer* renderer = engine_.renderer();
  return renderer ? renderer->Capture(engine_.scene()) : platform::Pixels{};
}

std::string DesktopPhotos::Folder() { return platform::PicturesFolder(); }

void DesktopPhotos::Saved(const std::string& path) {
  foundation::ports::GrownUpGate::Get().Ask([path] {
    EM_ASM({ if (Module.downloadFile) Module.downloadFile(UTF8ToString($0), 'image/png'); }, path.c_str());
  });
}

bool DesktopPhotos::Share(const std::string& path) {
  foundation::ports::GrownUpGate::Get().Ask([path] { platform::SharePicture(path); });
  return true;
}

}  // namespace app
