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
  // A button of the template by path; null when missing or not a button.
  platform::ui::Button* ButtonAt(std::string_view path) const;
  // Adds the press animation and the action to a button, if there is one.
  void Wire(std::string_view path, std::function<void()> action);
  // Sets the text of the node at path, if it has a text.
  void SetText(std::string_view path, const std::string& text) const;

  platform::Node* BG = nullptr;

 private:
  void FinishClose();

  platform::tween::Tween scaleTween_;
  bool closing_ = false;
};

}  // namespace foundation
