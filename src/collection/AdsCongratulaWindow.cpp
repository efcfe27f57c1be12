/*
 * Presents one won item per opening, taking it from the shared reward queue if it can and
 * otherwise from the opening arguments. Both routes end in ShowItem, which finds the picture sheet
 * and sets picture and text. Closing with items still queued schedules another opening, so the
 * queue empties one close at a time.
 */
#include "collection/AdsCongratulaWindow.h"

#include <any>

#include "collection/RewardWindowParts.h"
#include "foundation/loading/Assets.h"
#include "foundation/localization/WonText.h"
#include "foundation/panels/PanelController.h"
#include "foundation/rewards/RewardQueue.h"
#include "foundation/tables/CommonData.h"
#include "foundation/localization/RoomPictureName.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/routine/Wait.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace collection {

namespace {

// The pointer form of any_cast yields null for another type instead of throwing, so a missing or
// mistyped argument reads as 0.
int IntAt(const foundation::PanelArgs& para, std::size_t i) {
  const int* value = i < para.size() ? std::any_cast<int>(&para[i]) : nullptr;
  return value ? *value : 0;
}

}  // namespace

void AdsCongratulaWindow::OnInit() {
  PanelPath = "AdsCongratulaWindow";
  panelOrder = foundation::PanelOrder::CanvasWindows;
  cacheType = foundation::CacheType::Cache;
}

void AdsCongratulaWindow::Inited() {
  InitRewardWindow({.rays = "BG/shan",
                    .degreesPerFrame = kShineDegreesPerFrame,
                    .stars = "BG/star",
                    .starFadeSeconds = 0.1f,
                    .starSpacingSeconds = 0.1f});
  showImage = Find<platform::ui::Image>("BG/item");
  wonText = Find<platform::ui::Text>("BG/Won");
  SetText("BG/YesButton/Text", 10016);
  Wire("BG/YesButton", [this] { Close(); });
}

void AdsCongratulaWindow::OnShow(const foundation::PanelArgs& para) {
  if (para.size() != 3) platform::Log::Error("AdsCongratulaWindow: opened without three ints");
  if (ShowQueued()) return;
  ShowItem(IntAt(para, 0), IntAt(para, 1), IntAt(para, 2));
}

bool AdsCongratulaWindow::ShowQueued() {
  auto& queue = foundation::RewardQueue::Instance().CacheReward;
  while (!queue.empty()) {
    foundation::CacheRewardClass e = queue.front();
    // The item is copied and removed before it is checked, so one without a sheet cannot stay at
    // the front and hold the loop. With a bad item ahead of a good one, the bad one is logged and
    // dropped and the good one is shown in the same call.
    queue.pop();
    if (!foundation::CommonData::Instance().DressPath.Find(e.bigType)) {
      platform::Log::Error("AdsCongratulaWindow: queued item " + std::to_string(e.id) + " has category " +
                           std::to_string(e.bigType) + " without a filepath row; skipped");
      continue;
    }
    ShowItem(e.bigType, e.id, 0);
    return true;
  }
  // Also reached when every queued item was skipped; OnShow then falls back to its own arguments.
  return false;
}

void AdsCongratulaWindow::ShowItem(int category, int id, int kind) {
  auto& common = foundation::CommonData::Instance();
  const foundation::PathJsonObject* path = kind == 0 ? common.DressPath.Find(category) : common.RoomPath.Find(category);
  if (!path) {
    platform::Log::Error("AdsCongratulaWindow: no picture sheet for category " + std::to_string(category));
    return;
  }
  // A dress picture is named by its id alone, so id 12 gives "12"; a room picture's name depends
  // on the category as well.
  const std::string picture =
      kind == 0 ? std::to_string(id) : foundation::RoomPictureName(id, static_cast<foundation::RoomMoveType>(category));
  if (showImage) showImage->SetSprite(foundation::SheetSprite(path->picName, picture));
  if (wonText) {
    wonText->SetText(kind == 0 ? foundation::WonDressText(id, static_cast<foundation::BigEquipType>(category))
                               : foundation::WonRoomText());
  }
}

void AdsCongratulaWindow::CloseAnimation() {
  PanelBase::CloseAnimation();
  // Reopened from inside its own close, the window would be hidden and
  // destroyed by the cache timer the close just started.
  if (!foundation::RewardQueue::Instance().CacheReward.empty()) engine().routines().Start(node(), ReopenNextFrame());
}

platform::Routine AdsCongratulaWindow::ReopenNextFrame() {
  co_await platform::NextFrame();
  // The zeros only satisfy the three-int check in OnShow; the item itself comes from the queue,
  // which is read first.
  foundation::PanelController::Instance().Open(kName, {0, 0, 0});
}

}  // namespace collection
