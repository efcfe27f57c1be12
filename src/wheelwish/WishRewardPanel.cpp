/*
 * Shows a won item in the frame for its kind, after a flash that covers the opening. OnShow takes
 * the category, id and kind from its arguments and picks frame and picture, while OpenAnimation
 * holds the body back until the flash ends. The gold label is filled on show and then follows the
 * GoldChange event, which is listened to from OnInit to OnDestroy.
 */
#include "wheelwish/WishRewardPanel.h"

#include <any>

#include "foundation/events/EventCenter.h"
#include "foundation/helpers/Helper.h"
#include "foundation/loading/Assets.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/progress/GameData.h"
#include "foundation/tables/CommonData.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Node.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "wheelwish/Captions.h"
#include "foundation/helpers/TwinkleStars.h"

namespace wheelwish {

void WishRewardPanel::OnInit() {
  PanelPath = "WishRewardPanel";
  panelOrder = foundation::PanelOrder::CanvasWindows;
  cacheType = foundation::CacheType::RealTime;
  // An event can arrive before Inited has found the label, which is why OnGoldChange tests it for
  // null.
  foundation::EventCenter::AddListener(foundation::EventType::GoldChange, this, &WishRewardPanel::OnGoldChange);
}

void WishRewardPanel::Inited() {
  if (platform::Node* yes = FindNode("BG/YesButton"))
    if (auto* button = yes->Get<platform::ui::Button>()) OnClickEventForButton(*button, [this] { Close(); });
  BG = FindNode("BG");
  rota = FindNode("BG/shan");
  if (platform::Node* flash = FindNode("hlhs")) hlhs = flash->Get<platform::ui::Image>();
  if (platform::Node* gold = FindNode("BG/Gold/Text")) goldText = gold->Get<platform::ui::Text>();
  foundation::TwinkleStars(engine(), FindNode("BG/star"), kStarFadeSeconds, kStarSpacingSeconds);
  SetText(FindNode("BG/YesButton/Text"), foundation::LanguageManager::Instance().Text(kCollectId));
  SetText(FindNode("BG/title/Text"), foundation::LanguageManager::Instance().Text(kTitleId));
}

void WishRewardPanel::OnShow(const foundation::PanelArgs& para) {
  const int* values[4] = {};
  // The pointer form of any_cast gives null on a wrong type instead of throwing, and missing
  // arguments stay null too, so one test below covers both cases.
  for (std::size_t i = 0; i < 4 && i < para.size(); ++i) values[i] = std::any_cast<int>(&para[i]);
  if (!values[0] || !values[1] || !values[3]) {
    platform::Log::Error("WishRewardPanel: opened without (category, item id, 0, frame kind)");
    return;
  }
  const int category = *values[0], id = *values[1], kind = *values[3];
  // Just the matching frame stays on: kind 2 shows Type2 and hides Type3, kind 3 the reverse.
  for (int k : {2, 3})
    if (platform::Node* frame = FindNode("BG/Type" + std::to_string(k))) frame->SetActive(k == kind);
  OnGoldChange(foundation::CommonData::Instance().GameData().WishGold());
  // The picture is looked up inside the chosen frame, so it depends on the kind and cannot be
  // found once in Inited.
  platform::Node* picture = FindNode(kind == 3 ? "BG/Type3/reward/Image" : "BG/Type2/reward/Image");
  showImage = picture ? picture->Get<platform::ui::Image>() : nullptr;
  IsDress = showImage != nullptr;
  const foundation::PathJsonObject* path = foundation::CommonData::Instance().DressPath.Find(category);
  if (!path) {
    platform::Log::Error("filepath: no category " + std::to_string(category) + " for won item " + std::to_string(id));
    return;
  }
  if (showImage) showImage->SetSprite(foundation::SheetSprite(path->picName, std::to_string(id)));
}

// The body is hidden before the panel becomes visible, so the item is not seen ahead of the flash.
// The flash grows for 1 second and fades for 0.5, so the body appears after about 1.5 seconds.
void WishRewardPanel::OpenAnimation() {
  OnShowing();
  node().SetAsLastSibling();
  if (BG) BG->SetActive(false);
  if (canvasGroup) foundation::Helper::SetActive(*canvasGroup, true);
  auto reveal = [this] {
    if (BG) BG->SetActive(true);
    OnShowed();
  };
  // Without the flash image the body is shown at once; otherwise it would stay hidden and OnShowed
  // would not be called.
  if (!hlhs) {
    reveal();
    return;
  }
  platform::tween::TweenManager& tweens = engine().tweens();
  platform::tween::Sequence flash = tweens.NewSequence();
  flash.Append(tweens.Scale(hlhs->node(), 3.0f, 1.0f));
  flash.Append(tweens.ColorTo(*hlhs, platform::Color{1, 1, 1, 0}, 0.5f));
  // Appended last, so it runs only after both tweens are done.
  flash.AppendCallback(reveal);
}

void WishRewardPanel::Update() {
  // Turns the shine by a fixed step on each call, starting from its present angle.
  if (rota) rota->rect().SetRotation(rota->rect().rotation() - kShineDegreesPerFrame);
}

void WishRewardPanel::OnDestroy() {
  // Has to match the registration in OnInit, or the event would still call an object that is gone.
  foundation::EventCenter::RemoveListener(foundation::EventType::GoldChange, this, &WishRewardPanel::OnGoldChange);
}

void WishRewardPanel::OnGoldChange(int gold) {
  if (goldText) goldText->SetText(std::to_string(gold));
}


}  // namespace wheelwish
