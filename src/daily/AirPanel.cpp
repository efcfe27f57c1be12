/*
 * Runs a gift box that falls over the room again and again and gives a suit when tapped during a
 * fall. Fall builds one sequence of wait, drop and a call to ResetAir, which puts the box back and
 * calls Fall again, so the loop keeps itself going. OnClickAirButton restarts that loop first,
 * then grants a suit and opens its announcement. falling_ tells a visible box from one waiting
 * above the screen.
 */
#include "daily/AirPanel.h"

#include <cassert>
#include <string>

#include "foundation/helpers/Helper.h"
#include "foundation/helpers/TwinkleStars.h"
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

// Replaces only the first occurrence of key; a text without it comes back unchanged.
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
  shine_ = foundation::Shine(FindNode("SuitPanel/BG/shan"), kShineDegreesPerFrame);
  SuitPanel = Find<platform::CanvasGroup>("SuitPanel");
  show = Find<platform::ui::Image>("SuitPanel/BG/show");
  des = Find<platform::ui::Text>("SuitPanel/BG/Des");
  if (SuitPanel) {
    SuitPanel->alpha = 0;
    foundation::Helper::SetActive(*SuitPanel, false);
  }
  SetText("SuitPanel/BG/YesButton/Text", kYesText);
  Wire(
      "SuitPanel/BG/Close",
      [this] {
        if (SuitPanel) foundation::Helper::SetActive(*SuitPanel, false);
        ResetAir();
      },
      Press::Instant);
  if (!air || !target) return;
  // Taken before the first fall moves the box, since ResetAir returns it here each time.
  oldPos = air->rect().localPosition();
  Wire("Air", [this] { OnClickAirButton(); }, Press::Instant);
  // The first fall has no wait. Untapped, it runs from 0 to 10 s, and after 40 s of waiting the
  // next runs from 50 to 60 s.
  Fall(0);
  foundation::TwinkleStars(engine(), FindNode("SuitPanel/BG/star"), kStarFadeSeconds, kStarSpacingSeconds);
  foundation::TwinkleStars(engine(), FindNode("Air/star"), kStarFadeSeconds, kStarSpacingSeconds);
}

void AirPanel::Fall(float delay) {
  auto& tweens = engine().tweens();
  // Without a wait it falls from now, not from the next decoration step.
  falling_ = delay <= 0;
  drop_ = tweens.NewSequence();
  if (delay > 0) drop_.AppendInterval(delay);
  // Placed after the interval, so a tap counts from the moment the box starts to move.
  drop_.AppendCallback([this] { falling_ = true; });
  drop_.Append(
      tweens.LocalMoveY(*air, target->rect().localPosition().y, kFallSeconds).SetEase(platform::tween::Ease::Linear));
  drop_.AppendCallback([this] { ResetAir(); });
  // A drifting box decorates the room: it falls at the decoration rate.
  drop_.SetDecorative();
}

void AirPanel::ResetAir() {
  if (!air || !target) return;
  // The old sequence has to stop first: after a tap in mid-fall it would go on moving the box
  // while the new one waits.
  drop_.Kill();
  falling_ = false;
  air->rect().SetLocalPosition(oldPos);
  Fall(kWaitSeconds);
}

void AirPanel::OnClickAirButton() {
  // Waiting above the screen it cannot be seen; it gives only while it falls.
  if (!falling_) return;
  // Comes before the grant because it clears falling_, so a second tap on the same fall gives
  // nothing.
  ResetAir();
  // Read again at each tap, so suits gained elsewhere in the meantime are not offered.
  kachaPool = foundation::MissingGiftBoxSuits();
  auto& panels = foundation::PanelController::Instance();
  if (kachaPool.empty()) {
    panels.Open("Toast", {foundation::ToastType::LangID, kAllOwnedText});
    Close();
    return;
  }
  // With ran at its default of 0, the first missing suit is taken, and the empty check above makes
  // that index valid.
  assert(ran >= 0 && std::size_t(ran) < kachaPool.size());
  const int suit = kachaPool[std::size_t(ran)];
  // The suit is granted before its window opens. No callBack is set on info, so
  // BookRewardSuitPanel announces it without an advert offer.
  foundation::GrantBookSuit(suit);
  foundation::RewardInfo info;
  info.showImage = foundation::SheetSprite("bookSuit", std::to_string(suit));
  info.adsText = "rwd_flybox";
  panels.Open(foundation::AssetsPath::BookRewardSuitPanel, {info});
  if (des)
    des->SetText(
        Replace(Replace(foundation::LanguageManager::Instance().Text(kAdsText), "{0}", std::to_string(AdsseeNum)),
                "{1}", std::to_string(testAB)));
  // kachaPool was read before the grant, so a size of 1 means that the last missing suit has just
  // been given.
  if (kachaPool.size() == 1) Close();
}

void AirPanel::Update() {
  shine_.Turn();
}

// The sequence's callbacks capture this and must not run once the panel is gone.
void AirPanel::OnDestroy() { drop_.Kill(); }

}  // namespace daily
