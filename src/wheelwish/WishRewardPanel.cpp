/*
 * Runs the window that presents one won item. OnInit sets the panel up and subscribes to gold
 * changes, Inited wires the button, animation and gold counter, and OnShow picks the frame and
 * sprite from the opening arguments. The counter has a single writer, OnGoldChange, which serves
 * both OnShow and later gold events. The subscription made in OnInit lasts until OnDestroy.
 */
#include "wheelwish/WishRewardPanel.h"

#include <any>

#include "foundation/events/EventCenter.h"
#include "foundation/loading/Assets.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/tables/CommonData.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wheelwish {

void WishRewardPanel::OnInit() {
  PanelPath = "WishRewardPanel";
  panelOrder = foundation::PanelOrder::CanvasWindows;
  cacheType = foundation::CacheType::RealTime;
  foundation::EventCenter::AddListener(foundation::EventType::GoldChange, this, &WishRewardPanel::OnGoldChange);
}

void WishRewardPanel::Inited() {
  InitRewardWindow({.rays = "BG/shan",
                    .degreesPerFrame = kShineDegreesPerFrame,
                    .stars = "BG/star",
                    .starFadeSeconds = kStarFadeSeconds,
                    .starSpacingSeconds = kStarSpacingSeconds,
                    .opening = Opening::Flash});
  Wire("BG/YesButton", [this] { Close(); });
  goldText = Find<platform::ui::Text>("BG/Gold/Text");
  SetText("BG/YesButton/Text", kCollectId);
  SetText("BG/title/Text", kTitleId);
}

void WishRewardPanel::OnShow(const foundation::PanelArgs& para) {
  // The pointer form of any_cast gives null for a wrong type instead of throwing, so a short list
  // and a badly typed one end in the same check below. The third value is not required.
  const int* values[4] = {};
  for (std::size_t i = 0; i < 4 && i < para.size(); ++i) values[i] = std::any_cast<int>(&para[i]);
  if (!values[0] || !values[1] || !values[3]) {
    platform::Log::Error("WishRewardPanel: opened without (category, item id, 0, frame kind)");
    return;
  }
  const int category = *values[0], id = *values[1], kind = *values[3];
  // Exactly one frame is on for kind 2 or 3: kind 3 turns "BG/Type2" off and "BG/Type3" on.
  for (int k : {2, 3})
    if (platform::Node* frame = FindNode("BG/Type" + std::to_string(k))) frame->SetActive(k == kind);
  // Fills the counter by hand, as the listener only hears of gold changes made later.
  OnGoldChange(foundation::PlayerProgress::Instance().GameData().WishGold());
  showImage = Find<platform::ui::Image>(kind == 3 ? "BG/Type3/reward/Image" : "BG/Type2/reward/Image");
  IsDress = showImage != nullptr;
  // The category gives the sprite sheet and the item id the sprite's name within it. Without a row
  // the image keeps the sprite it had.
  const foundation::PathJsonObject* path = foundation::CommonData::Instance().DressPath.Find(category);
  if (!path) {
    platform::Log::Error("filepath: no category " + std::to_string(category) + " for won item " + std::to_string(id));
    return;
  }
  if (showImage) showImage->SetSprite(foundation::SheetSprite(path->picName, std::to_string(id)));
}

void WishRewardPanel::OnDestroy() {
  foundation::EventCenter::RemoveListener(foundation::EventType::GoldChange, this, &WishRewardPanel::OnGoldChange);
}

// The listener is added before Inited looks up the text, so an early event finds goldText null and
// is ignored.
void WishRewardPanel::OnGoldChange(int gold) {
  if (goldText) goldText->SetText(std::to_string(gold));
}
}  // namespace wheelwish
