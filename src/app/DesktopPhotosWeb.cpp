#include <emscripten.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "app/DesktopPhotos.h"
#include "foundation/ports/GrownUpGate.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/files/Durability.h"
#include "platform/system/Pictures.h"

// The browser's form of the album: photos are kept in the page's storage
// with the saves, the newest within a cap, since the page loads all of it at
// each start; a photo leaves the game, as a download or through the share
// sheet, only after a grown-up's answer on the gate (the room asks it
// before a share).
namespace app {
namespace {

constexpr std::uintmax_t kKeptPhotoBytes = 16u << 20;

// Before a new photo: removes the oldest photos until the rest fit the cap;
// the newest stays whatever its size.
void MakeRoomForAPhoto(const std::string& folder) {
  namespace fs = std::filesystem;
  struct Photo {
    fs::path path;
    fs::file_time_type written;
    std::uintmax_t bytes;
  };
  std::vector<Photo> photos;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (!entry.is_regular_file(error) || entry.path().extension() != ".png") continue;
    photos.push_back({entry.path(), entry.last_write_time(error), entry.file_size(error)});
  }
  std::sort(photos.begin(), photos.end(), [](const Photo& a, const Photo& b) {
    return a.written != b.written ? a.written > b.written : a.path > b.path;
  });
  std::uintmax_t kept = 0;
  bool removed = false;
  for (std::size_t i = 0; i < photos.size(); ++i) {
    kept += photos[i].bytes;
    if (i == 0 || kept <= kKeptPhotoBytes) continue;
    if (fs::remove(photos[i].path, error)) {
      removed = true;
      platform::Log::Info("Photos: removed the old photo " + photos[i].path.filename().string() + " to make room");
    }
  }
  if (removed) platform::KeepDataFolder();
}

}  // namespace

platform::Pixels DesktopPhotos::Capture() {
  platform::Renderer* renderer = engine_.renderer();
  return renderer ? renderer->Capture(engine_.scene()) : platform::Pixels{};
}

std::string DesktopPhotos::Folder() {
  const std::string folder = platform::PicturesFolder();
  if (!folder.empty()) MakeRoomForAPhoto(folder);
  return folder;
}

void DesktopPhotos::Saved(const std::string& path) {
  foundation::ports::GrownUpGate::Get().Ask([path] {
    EM_ASM({ if (Module.downloadFile) Module.downloadFile(UTF8ToString($0), 'image/png'); }, path.c_str());
  });
}

// The room asked the gate before sharing.
bool DesktopPhotos::Share(const std::string& path) { return platform::SharePicture(path); }

}  // namespace app
