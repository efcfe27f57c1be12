/*
 * Opens a reward window in the way its Look asks for. InitRewardWindow has to run before
 * OpenAnimation, or the opening stays Plain and BG null. Plain and Grow call OnShowed at once,
 * Flash only when its sequence ends, while Update keeps the rays turning throughout.
 */
#include "foundation/panels/RewardWindow.h"

#include <cassert>

#include "foundation/helpers/Helper.h"
#include "foundation/helpers/TwinkleStars.h"
#include "platform/Engine.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Node.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"

namespace foundation {

namespace {

constexpr platform::Vec3 kGrowFrom{0.3f, 0.1f, 0};

}  // namespace

void RewardWindow::InitRewardWindow(const Look& look) {
  assert(look.rays && look.stars);
  BG = FindNode("BG");
  shine_ = Shine(FindNode(look.rays), look.degreesPerFrame);
  opening_ = look.opening;
  if (opening_ == Opening::Flash) flash_ = Find<platform::ui::Image>("hlhs");
  TwinkleStars(engine(), FindNode(look.stars), look.starFadeSeconds, look.starSpacingSeconds);
}

void RewardWindow::Update() { shine_.Turn(); }

void RewardWindow::OpenAnimation() {
  OnShowing();
  node().SetAsLastSibling();
  if (canvasGroup) Helper::SetActive(*canvasGroup, true);
  switch (opening_) {
    case Opening::Plain:
      OnShowed();
      break;
    case Opening::Grow:
      Grow();
      break;
    case Opening::Flash:
      Flash();
      break;
  }
}

void RewardWindow::Grow() {
  if (BG) {
    BG->rect().SetLocalScale(kGrowFrom);
    engine().tweens().Scale(*BG, 1.0f, kGrowSeconds).SetEase(platform::tween::Ease::OutBack);
  }
  OnShowed();
}

void RewardWindow::Flash() {
  // Hidden before the flash is looked for, so the branch without a flash has to show it again.
  if (BG) BG->SetActive(false);
  if (!flash_) {
    if (BG) BG->SetActive(true);
    OnShowed();
    return;
  }
  platform::tween::TweenManager& tweens = engine().tweens();
  // The callback runs about 1.5 s later (1.0 swelling, then 0.5 fading), so it asks this reference
  // for BG again and skips a node that is gone.
  platform::NodeRef body = BG ? BG->ref() : platform::NodeRef();
  platform::tween::Sequence flash = tweens.NewSequence();
  flash.Append(tweens.Scale(flash_->node(), kFlashScale, kFlashSeconds));
  flash.Append(tweens.ColorTo(*flash_, platform::Color{1, 1, 1, 0}, kFlashFadeSeconds));
  flash.AppendCallback([this, body] {
    if (platform::Node* shown = body.get()) shown->SetActive(true);
    OnShowed();
  });
}

}  // namespace foundation
