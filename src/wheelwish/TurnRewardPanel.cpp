/*
 * Fills a reward window from the TurnRewardType it is opened with and reveals it after a flash.
 * Inited finds the nodes, OnShow writes the reward into them, and OpenAnimation hides the body
 * until the flash has ended. The gold label is set on show and then follows GoldChange events, so
 * the window never changes a balance itself. Update turns the shine behind the picture.
 */
#include "wheelwish/TurnRewardPanel.h"

#include <any>

#include "foundation/events/EventCenter.h"
#include "foundation/helpers/Helper.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/progress/GameData.h"
#include "foundation/rewards/TurnRewardType.h"
#include "foundation/tables/CommonData.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Node.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "foundation/helpers/TwinkleStars.h"

namespace wheelwish {

namespace {

constexpr float kStarFade = 0.3f;
constexpr float kStarSpacing = 0.3f;

}  // namespace

void TurnRewardPanel::OnInit() {
  PanelPath = "TurnRewardPanel";
  panelOrder = foundation::PanelOrder::CanvasWindows;
  cacheType = foundation::CacheType::RealTime;
  // The listener is added before Inited has found the label, so OnGoldChange has to cope with a
  // null goldText.
  foundation::EventCenter::AddListener(foundation::EventType::GoldChange, this, &TurnRewardPanel::OnGoldChange);
}

void TurnRewardPanel::Inited() {
  if (platform::Node* node = FindNode("BG/YesButton"))
    if (auto* button = node->Get<platform::ui::Button>()) OnClickEventForButton(*button, [this] { Close(); });
  BG = FindNode("BG");
  rota = FindNode("BG/shan");
  if (platform::Node* node = FindNode("hlhs")) hlhs = node->Get<platform::ui::Image>();
  if (platform::Node* node = FindNode("BG/Type5/reward/Image")) showImage = node->Get<platform::ui::Image>();
  if (platform::Node* node = FindNode("BG/Gold/Text")) goldText = node->Get<platform::ui::Text>();
  foundation::TwinkleStars(engine(), FindNode("BG/star"), kStarFade, kStarSpacing);
  foundation::LanguageManager& language = foundation::LanguageManager::Instance();
  for (auto [path, id] : {std::pair{"BG/YesButton/Text", 10066}, std::pair{"BG/title/Text", 10054}})
    if (platform::Node* node = FindNode(path))
      if (auto* text = node->Get<platform::ui::Text>()) text->SetText(language.Text(id));
}

void TurnRewardPanel::OnShow(const foundation::PanelArgs& para) {
  // The pointer form of any_cast gives null for a wrong type where the reference form would throw.
  // A missing or wrong argument is logged and an empty reward is shown, so the player can still
  // close the window.
  const auto* reward = para.empty() ? nullptr : std::any_cast<foundation::TurnRewardType>(&para[0]);
  if (!reward) platform::Log::Error("TurnRewardPanel: opened without a TurnRewardType");
  const foundation::TurnRewardType shown = reward ? *reward : foundation::TurnRewardType{};
  // Read from the stored balance, because the payout may have been made before this window was
  // listening.
  OnGoldChange(foundation::CommonData::Instance().GameData().WishGold());
  platform::Node* amount = FindNode("BG/Type5/reward/Text");
  // A gold payout of 30 shows "x30"; a payout with num 0, such as wish tickets, hides the amount
  // and relies on the text.
  IsGold = shown.num > 0;
  GoldNum = shown.num;
  if (amount) {
    amount->SetActive(IsGold);
    if (auto* text = amount->Get<platform::ui::Text>(); text && IsGold) text->SetText("x" + std::to_string(shown.num));
  }
  if (platform::Node* des = FindNode("BG/Des")) {
    // An empty line is switched off, as for a plain gold segment, which sends no text.
    des->SetActive(!shown.des.empty());
    if (auto* text = des->Get<platform::ui::Text>()) text->SetText(shown.des);
  }
  if (showImage) showImage->SetSprite(shown.sprite);
}

void TurnRewardPanel::OnGoldChange(int value) {
  if (goldText) goldText->SetText(std::to_string(value));
}

void TurnRewardPanel::Update() {
  // Turns by a fixed step per call, so a full circle takes 180 updates and the speed follows the
  // frame rate.
  if (rota) rota->rect().SetRotation(rota->rect().rotation() + kShineDegreesPerFrame);
}

void TurnRewardPanel::OpenAnimation() {
  OnShowing();
  node().SetAsLastSibling();
  // The shade takes taps from the start; the body waits for the flash.
  if (canvasGroup) foundation::Helper::SetActive(*canvasGroup, true);
  if (BG) BG->SetActive(false);
  // Without the flash image nothing later would switch the body back on, so it is shown right
  // away.
  if (!hlhs) {
    if (BG) BG->SetActive(true);
    OnShowed();
    return;
  }
  platform::tween::TweenManager& tweens = engine().tweens();
  // Held as a reference that is looked up again when the flash ends, since the node may be gone by
  // then.
  platform::NodeRef body = BG ? BG->ref() : platform::NodeRef();
  platform::tween::Sequence flash = tweens.NewSequence();
  // The steps run one after another: one second growing to three times the size, half a second
  // fading out, then the body, about 1.5 seconds after opening.
  flash.Append(tweens.Scale(hlhs->node(), kFlashScale, kFlashSeconds));
  flash.Append(tweens.ColorTo(*hlhs, platform::Color{1, 1, 1, 0}, kFlashFadeSeconds));
  flash.AppendCallback([this, body] {
    if (platform::Node* shown = body.get()) shown->SetActive(true);
    OnShowed();
  });
}

void TurnRewardPanel::OnDestroy() {
  // Pairs with the AddListener in OnInit; without it a later gold change would call into a
  // destroyed panel.
  foundation::EventCenter::RemoveListener(foundation::EventType::GoldChange, this, &TurnRewardPanel::OnGoldChange);
}

}  // namespace wheelwish
