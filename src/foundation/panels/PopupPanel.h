#pragma once
// A window that pops: "BG" grows from a flat sliver with a small
// overshoot when shown and shrinks away when closed, then the window goes.
// Taps are blocked while it shrinks.
#include "foundation/panels/PanelBase.h"
#include "platform/tween/Tween.h"

namespace foundation {

class PopupPanel : public PanelBase {
 public:
  static constexpr float kOpenSeconds = 0.3f, kCloseSeconds = 0.2f;

  void OpenAnimation() override;
  void CloseAnimation() override;

 protected:
  // Looks up "BG" and wires "BG/Close" (when present) to close the window.
  void InitPopup();

  platform::Node* BG = nullptr;

 private:
  void FinishClose();

  platform::tween::Tween scaleTween_;
  bool closing_ = false;
};

}  // namespace foundation
