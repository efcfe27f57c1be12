/*
 * Runs each photo as a routine over several frames, so that hidden controls are off the screen
 * before the capture. StartScreenClick and StartShareClick keep the routine in running_, and
 * busy() then refuses a second photo and the closing of photo mode. ScreenClick hides, captures
 * and hands over to Finish, which restores the screen; ShareClick awaits that same routine first.
 * The results travel through lastSaved_ and scrPathName. ScreenInit has to run before the rest,
 * because it looks up the nodes they show and hide.
 */
#include "room/RoomPhoto.h"

#include "room/RoomGifts.h"

#include "foundation/helpers/Helper.h"
#include "foundation/panels/PanelController.h"
#include "foundation/panels/ToastType.h"
#include "foundation/ports/Analytics.h"
#include "foundation/ports/GrownUpGate.h"
#include "foundation/ports/Photos.h"
#include "foundation/startup/CommonObject.h"
#include "foundation/store/PrefsData.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Verify.h"
#include "platform/render/Png.h"
#include "platform/routine/Wait.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Node.h"
#include "room/RoomPanel.h"

namespace room {

namespace {
void SetOverlay(bool isShow) {
  if (auto* common = foundation::CommonObject::_instance) common->SetActive(isShow);
}
}  // namespace

std::string RoomPhoto::FileName(const std::tm& local) {
  // 24-hour clock: with 12-hour hours a photo at 2 pm would overwrite the
  // one taken at 2 am.
  char text[32];
  // A photo taken at 2:05:09 pm ends in "140509", one at 2:05:09 am in "020509". The 14 digits and
  // the terminator fit the buffer.
  std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
  return std::string(text) + ".png";
}

void RoomPhoto::ScreenInit() {
  // Without this node the members stay null, and the later methods skip whatever is null.
  platform::Node* root = panel_.FindNode("ScreenPanel");
  if (!root) return;
  ScreenPanel_ = root->Get<platform::CanvasGroup>();
  scrUI_ = root->Find("UI");
  flash_ = root->Find("flash");
  constexpr auto kAtOnce = foundation::PanelBase::Press::Instant;
  panel_.Wire("ScreenPanel/Ratio", [] {}, kAtOnce);
  panel_.Wire("ScreenPanel/UI/Screen", [this] { StartScreenClick(); }, kAtOnce);
  panel_.Wire("ScreenPanel/UI/Share", [this] { StartShareClick(); }, kAtOnce);
  panel_.Wire("ScreenPanel/UI/Close", [this] { CloseScreen(); }, kAtOnce);
  if (flash_) flash_->SetActive(false);
  if (ScreenPanel_) foundation::Helper::SetActive(*ScreenPanel_, false);
  panel_.gifts().SetBoxShown(true);
}

void RoomPhoto::OpenScreen() {
  foundation::ports::Analytics::Get().UiOpen("pictures");
  // A selected item's frame and handles would be in the photo.
  panel_.ClickBG();
  // Flex() toggles, so the state is checked first: a room already folded would otherwise unfold
  // for the photo.
  if (!panel_.flexState) panel_.Flex();
  if (platform::Node* flex = panel_.FindNode("Flex")) flex->SetActive(false);
  if (ScreenPanel_) foundation::Helper::SetActive(*ScreenPanel_, true);
  // No falling gift in the room's photos.
  panel_.gifts().SetBoxShown(false);
}

void RoomPhoto::CloseScreen() {
  // Closing in the middle of a photo would bring the controls and the gift box back into the
  // picture.
  if (busy()) return;
  if (panel_.flexState) panel_.Flex();
  if (platform::Node* flex = panel_.FindNode("Flex")) flex->SetActive(true);
  if (ScreenPanel_) foundation::Helper::SetActive(*ScreenPanel_, false);
  panel_.gifts().SetBoxShown(true);
}

void RoomPhoto::StartScreenClick() {
  if (busy() || !panel_.panelTransform) return;
  running_ = panel_.panelTransform->scene().engine()->routines().Start(*panel_.panelTransform, ScreenClick(false));
}

void RoomPhoto::StartShareClick() {
  if (busy() || !panel_.panelTransform) return;
  running_ = panel_.panelTransform->scene().engine()->routines().Start(*panel_.panelTransform, ShareClick());
}

platform::Routine RoomPhoto::ScreenClick(bool thenShared) {
  SetOverlay(false);
  // Held until Finish resets it, so every path through this routine has to reach Finish.
  bannerHold_.emplace();
  if (scrUI_) scrUI_->SetActive(false);
  if (flash_) flash_->SetActive(true);
  co_await platform::NextFrame();
  if (flash_) flash_->SetActive(false);
  bool saved = TakePhoto();
  co_await platform::NextFrame();
  // A photo about to be shared reaches the album through the share; telling
  // it of a save too would, in a browser, offer a download first.
  if (saved && !thenShared) foundation::ports::Photos::Get().Saved(scrPathName);
  co_await platform::NextFrame();
  Finish(saved);
}

platform::Routine RoomPhoto::ShareClick() {
  // The routine returns no value, so lastSaved_ tells whether there is a new file to share.
  co_await ScreenClick(true);
  if (!lastSaved_) co_return;
  // Sharing leads out of the game (a file manager, say), so a grown-up decides.
  foundation::ports::GrownUpGate::Get().Ask([path = scrPathName] {
    if (!foundation::ports::Photos::Get().Share(path)) platform::Log::Error("Sharing " + path + " failed");
  });
}

bool RoomPhoto::TakePhoto() {
  // Cleared first, so each early return leaves nothing to share. scrPathName changes only after a
  // successful write and otherwise keeps the previous photo's path.
  lastSaved_ = false;
  foundation::ports::Photos& album = foundation::ports::Photos::Get();
  platform::Pixels pixels = album.Capture();
  if (!platform::Verify(!pixels.rgba.empty(), "No screen capture; no photo taken")) return false;
  std::string folder = album.Folder();
  if (!platform::Verify(!folder.empty(), "No pictures folder; no photo taken")) return false;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::string path = folder + "/" + FileName(local);
  if (!platform::WritePng(path, pixels)) return false;
  scrPathName = path;
  lastSaved_ = true;
  return true;
}

// Runs after a failed photo too; only the toast's text and the task entry depend on the result.
void RoomPhoto::Finish(bool saved) {
  if (scrUI_) scrUI_->SetActive(true);
  foundation::PanelController::Instance().Open("Toast", {foundation::ToastType::LangID, saved ? kSavedText : kFailedText});
  SetOverlay(true);
  bannerHold_.reset();
  if (saved) foundation::PrefsData::Instance().SetInt("TaskNO3", 1);
}

}  // namespace room
