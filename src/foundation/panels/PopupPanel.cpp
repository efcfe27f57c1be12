/*
 * Scales the BG node to open and close a window, calling the panel's hooks on the way. Both
 * directions share one tween handle and kill what it holds before starting, so an opening and a
 * closing never pull on BG together. Without BG the same hooks run with no animation.
 */
#include "foundation/panels/PopupPanel.h"

#include "foundation/helpers/Helper.h"
#include "platform/Engine.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Node.h"
#include "platform/tween/TweenManager.h"

namespace foundation {

namespace {

constexpr platform::Vec3 kOpenFrom{0.3f, 0.1f, 0};

}  // namespace

void PopupPanel::InitPopup() {
  BG = FindNode("BG");
  if (BG && BG->Find("Close")) Wire("BG/Close", [this] { Close(); });
}

void PopupPanel::OpenAnimation() {
  closing_ = false;
  OnShowing();
  node().SetAsLastSibling();
  if (canvasGroup) Helper::SetActive(*canvasGroup, true);
  if (BG) {
    scaleTween_.Kill();
    BG->rect().SetLocalScale(kOpenFrom);
    scaleTween_ = engine().tweens().Scale(*BG, platform::Vec3{1, 1, 1}, kOpenSeconds).SetEase(platform::tween::Ease::OutBack);
  }
  // Runs as the growing starts, not when it ends.
  OnShowed();
}

void PopupPanel::CloseAnimation() {
  // A second close during the shrink would call OnClosing again and restart the tween;
  // OpenAnimation clears the flag.
  if (closing_) return;
  closing_ = true;
  OnClosing();
  if (canvasGroup) canvasGroup->interactable = false;
  if (!BG) {
    FinishClose();
    return;
  }
  scaleTween_.Kill();
  scaleTween_ = engine()
                    .tweens()
                    .Scale(*BG, platform::Vec3{0, 0, 0}, kCloseSeconds)
                    .SetEase(platform::tween::Ease::InBack)
                    .OnComplete([this] { FinishClose(); });
}

void PopupPanel::FinishClose() {
  OnClosed();
  if (canvasGroup) Helper::SetActive(*canvasGroup, false);
  DestroyThisPanelObj();
}

}  // namespace foundation
