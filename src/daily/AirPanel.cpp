/*
 * Runs a box that falls, pays out when tapped and starts over. Inited finds the nodes, records
 * where the box rests and begins the first fall at once. Fall builds one tween sequence whose last
 * callback calls ResetAir, which queues the next Fall, so the cycle feeds itself until drop_ is
 * killed. A tap goes through OnClickAirButton, which counts only while falling_ is set, restarts
 * the cycle and then grants a suit.
 */
#include "daily/AirPanel.h"

#include <string>

#include "foundation/helpers/Helper.h"
#include "foundation/loading/Assets.h"
#include "foundation/loading/AssetsPath.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/panels/PanelController.h"
#include "foundation/panels/ToastType.h"
#include "foundation/rewards/BookSuits.h"
#include "foundation/rewards/GiftBoxSuits.h"
#include "foundation/rewards/RewardInfo.h"
#include "foundation/store/PrefsData.h"
#include "platform/Engine.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Node.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace daily {

namespace {

template <class T>
T* ComponentAt(platform::Node* node) {
  return node ? node->Get<T>() : nullptr;
}

// Swaps only the first occurrence of key; a text without the key comes back unchanged.
std::string Replace(std::string text, std::string_view key, const std::string& value) {
  if (std::size_t at = text.find(key); at != std::string::npos) text.replace(at, key.size(), value);
  return text;
}

}  // namespace

void AirPanel::OnInit() { PanelPath = foundation::AssetsPath::AirPanel; }

void AirPanel::Inited() {
  testAB = foundation::PrefsData::Instance().GetInt("TestAirAB", 1);
  air = FindNode("Air");
  target = FindNode("Target");
  rota = FindNode("SuitPanel/BG/shan");
  SuitPanel = ComponentAt<platform::CanvasGroup>(FindNode("SuitPanel"));
  show = ComponentAt<platform::ui::Image>(FindNode("SuitPanel/BG/show"));
  des = ComponentAt<platform::ui::Text>(FindNode("SuitPanel/BG/Des"));
  if (SuitPanel) {
    SuitPanel->alpha = 0;
    foundation::Helper::SetActive(*SuitPanel, false);
  }
  auto& language = foundation::LanguageManager::Instance();
  if (auto* yes = ComponentAt<platform::ui::Text>(FindNode("SuitPanel/BG/YesButton/Text")))
    yes->SetText(language.Text(kYesText));
  if (auto* close = ComponentAt<platform::ui::Button>(FindNode("SuitPanel/BG/Close")))
    close->AddClickListener([this] {
      if (SuitPanel) foundation::Helper::SetActive(*SuitPanel, false);
      ResetAir();
    });
  if (!air || !target) return;
  // Must be read before the first fall moves the box, since ResetAir puts it back at this
  // position.
  oldPos = air->rect().localPosition();
  if (auto* box = air->Get<platform::ui::Button>()) box->AddClickListener([this] { OnClickAirButton(); });
  Fall(0);
  StartStarBlink(FindNode("SuitPanel/BG/star"));
  StartStarBlink(FindNode("Air/star"));
}

void AirPanel::Fall(float delay) {
  auto& tweens = engine().tweens();
  // The steps run in order: optional wait, falling_ on, linear move, reset. Delay 0 adds no wait,
  // so the first fall starts at once.
  drop_ = tweens.NewSequence();
  if (delay > 0) drop_.AppendInterval(delay);
  drop_.AppendCallback([this] { falling_ = true; });
  drop_.Append(
      tweens.LocalMoveY(*air, target->rect().localPosition().y, kFallSeconds).SetEase(platform::tween::Ease::Linear));
  drop_.AppendCallback([this] { ResetAir(); });
}

void AirPanel::ResetAir() {
  if (!air || !target) return;
  // A tap gets here mid-fall, so the running sequence must end first, or two would move the same
  // box.
  drop_.Kill();
  falling_ = false;
  air->rect().SetLocalPosition(oldPos);
  Fall(kWaitSeconds);
}

void AirPanel::OnClickAirButton() {
  // Waiting above the screen it cannot be seen; it gives only while it falls.
  if (!falling_) return;
  // Clears falling_ before anything is granted, so a second tap on the same fall gives nothing.
  ResetAir();
  // Asked again on each tap, so suits gained elsewhere are not offered.
  kachaPool = foundation::MissingGiftBoxSuits();
  auto& panels = foundation::PanelController::Instance();
  if (kachaPool.empty()) {
    panels.Open("Toast", {foundation::ToastType::LangID, kAllOwnedText});
    Close();
    return;
  }
  const int suit = kachaPool[ran];
  foundation::GrantBookSuit(suit);
  foundation::RewardInfo info;
  info.showImage = foundation::SheetSprite("bookSuit", std::to_string(suit));
  info.adsText = "rwd_flybox";
  panels.Open(foundation::AssetsPath::BookRewardSuitPanel, {info});
  if (des)
    des->SetText(
        Replace(Replace(foundation::LanguageManager::Instance().Text(kAdsText), "{0}", std::to_string(AdsseeNum)),
                "{1}", std::to_string(testAB)));
  // The pool was read before the grant: size 1 means the suit just given was the last one missing.
  if (kachaPool.size() == 1) Close();
}

void AirPanel::Update() {
  // Turns per frame, not per second: at -1 degree a full turn takes 360 frames.
  if (rota) rota->rect().SetRotation(rota->rect().rotation() + kShineDegreesPerFrame);
}

// The sequence's callbacks hold this panel, so they must not outlive it.
void AirPanel::OnDestroy() { drop_.Kill(); }

void AirPanel::StartStarBlink(platform::Node* stars) {
  if (!stars) return;
  auto& tweens = engine().tweens();
  std::vector<platform::ui::Image*> images;
  if (auto* own = stars->Get<platform::ui::Image>()) images.push_back(own);
  for (std::size_t i = 0; i < stars->childCount(); ++i)
    if (auto* image = stars->child(i)->Get<platform::ui::Image>()) images.push_back(image);
  float delay = 0;
  for (auto* image : images) {
    // Each star starts 0.3 s after the one before (0, 0.3, 0.6 and so on) and fades out and back
    // without end, which makes the twinkle run along the group.
    tweens.Fade(*image, 0.0f, kStarFadeSeconds).SetDelay(delay).SetLoops(-1, platform::tween::LoopType::Yoyo).SetDecorative();
    delay += kStarSpacingSeconds;
  }
}

}  // namespace daily
