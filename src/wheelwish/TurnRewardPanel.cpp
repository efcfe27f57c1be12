/*
 * Shows a reward the caller has already paid and changes nothing in the player's progress itself.
 * Inited binds the window, then OnShow copies the TurnRewardType into the nodes and hides the
 * amount or the text when there is none. The GoldChange listener lasts from OnInit to OnDestroy
 * and shares its handler with the first paint in OnShow.
 */
#include "wheelwish/TurnRewardPanel.h"

#include <any>

#include "foundation/events/EventCenter.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/rewards/TurnRewardType.h"
#include "foundation/tables/CommonData.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "foundation/localization/TextFormat.h"

namespace wheelwish {

void TurnRewardPanel::OnInit() {
  PanelPath = "TurnRewardPanel";
  panelOrder = foundation::PanelOrder::CanvasWindows;
  cacheType = foundation::CacheType::RealTime;
  foundation::EventCenter::AddListener(foundation::EventType::GoldChange, this, &TurnRewardPanel::OnGoldChange);
}

void TurnRewardPanel::Inited() {
  InitRewardWindow({.rays = "BG/shan",
                    .degreesPerFrame = kShineDegreesPerFrame,
                    .stars = "BG/star",
                    .starFadeSeconds = 0.3f,
                    .starSpacingSeconds = 0.3f,
                    .opening = Opening::Flash});
  Wire("BG/YesButton", [this] { Close(); });
  showImage = Find<platform::ui::Image>("BG/Type5/reward/Image");
  goldText = Find<platform::ui::Text>("BG/Gold/Text");
  SetText("BG/YesButton/Text", 10066);
  SetText("BG/title/Text", 10054);
}

void TurnRewardPanel::OnShow(const foundation::PanelArgs& para) {
  // The pointer form of any_cast gives null for a wrong type instead of throwing. An empty reward
  // then stands in, so the window still opens and can be closed.
  const auto* reward = para.empty() ? nullptr : std::any_cast<foundation::TurnRewardType>(&para[0]);
  if (!reward) platform::Log::Error("TurnRewardPanel: opened without a TurnRewardType");
  const foundation::TurnRewardType shown = reward ? *reward : foundation::TurnRewardType{};
  OnGoldChange(foundation::PlayerProgress::Instance().GameData().WishGold());
  platform::Node* amount = FindNode("BG/Type5/reward/Text");
  // A num of 0 means the reward has no amount, as with the wheel's wish tickets: the node is
  // hidden and its old text left alone.
  IsGold = shown.num > 0;
  GoldNum = shown.num;
  if (amount) {
    amount->SetActive(IsGold);
    if (auto* text = amount->Get<platform::ui::Text>(); text && IsGold) text->SetText(foundation::AmountText(shown.num));
  }
  if (platform::Node* des = FindNode("BG/Des")) {
    des->SetActive(!shown.des.empty());
    if (auto* text = des->Get<platform::ui::Text>()) text->SetText(shown.des);
  }
  if (showImage) showImage->SetSprite(shown.sprite);
}

void TurnRewardPanel::OnGoldChange(int value) {
  if (goldText) goldText->SetText(std::to_string(value));
}

void TurnRewardPanel::OnDestroy() {
  foundation::EventCenter::RemoveListener(foundation::EventType::GoldChange, this, &TurnRewardPanel::OnGoldChange);
}

}  // namespace wheelwish
