#pragma once
// The room screen's photo mode ("ScreenPanel"): the controls fold away, a
// photo of the bare room is written as a PNG into the user's pictures
// folder, and sharing takes a new photo and hands it to the platform. The
// capture, the folder and the share are replaceable (the desktop game sets
// the renderer's capture; tests set fakes).
#include <ctime>
#include <functional>
#include <string>

#include "platform/core/Sprite.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"

namespace platform {
class CanvasGroup;
class Node;
}  // namespace platform

namespace room {

class RoomPanel;

class RoomPhoto {
 public:
  static constexpr int kSavedText = 10035;
  static constexpr int kFailedText = 10906;

  using Capture = std::function<platform::Pixels()>;
  using Folder = std::function<std::string()>;
  using Share = std::function<bool(const std::string& path)>;
  // Empty capture: no renderer, so no photo.
  static inline Capture capture;
  static inline Folder picturesFolder;
  static inline Share share;
  // Hides the ad network's banner for the capture and shows it again after;
  // without one the banner is left alone.
  using BannerSwitch = std::function<void(bool hidden)>;
  static inline BannerSwitch hideBanner;

  explicit RoomPhoto(RoomPanel& panel) : panel_(panel) {}

  // "yyyyMMddHHmmss.png" of a local time.
  static std::string FileName(const std::tm& local);

  std::string scrPathName;

  void ScreenInit();
  void OpenScreen();
  void CloseScreen();
  // Starts a photo (ScreenClick) or a photo that is then shared.
  void StartScreenClick();
  void StartShareClick();
  platform::Routine ScreenClick();
  platform::Routine ShareClick();
  bool busy() const { return static_cast<bool>(running_); }

 private:
  // Writes the photo; false (logged) when there is no capture or no file.
  bool TakePhoto();
  void Finish(bool saved);

  RoomPanel& panel_;
  platform::CanvasGroup* ScreenPanel_ = nullptr;
  platform::Node* scrUI_ = nullptr;
  platform::Node* flash_ = nullptr;
  platform::RoutineHandle running_;
  bool lastSaved_ = false;
};

}  // namespace room
