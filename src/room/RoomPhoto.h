#pragma once
// The room screen's photo mode ("ScreenPanel"): the controls fold away, a
// photo of the bare room is written as a PNG into the user's pictures
// folder, and sharing takes a new photo and hands it to the platform, all
// through the photo album port; the advert banner is held off the screen
// while a photo is taken.
#include <ctime>
#include <optional>
#include <string>

#include "foundation/ports/BannerHold.h"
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
  platform::Routine ScreenClick(bool thenShared);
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
  std::optional<foundation::ports::BannerHold> bannerHold_;
};

}  // namespace room
