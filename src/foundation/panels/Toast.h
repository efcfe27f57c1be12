#pragma once
// A short message that slides up into view, stays 1 s and goes. Open it
// with {ToastType::LangID, int id} or {ToastType::Text, text or number};
// opening it while it is shown replaces the text and restarts the timing.
#include "foundation/panels/PanelBase.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/tween/Tween.h"

namespace platform::ui {
class Text;
}

namespace foundation {

class Toast : public PanelBase {
 public:
  static constexpr const char* kName = "Toast";
  static constexpr float kStartY = -300;
  static constexpr double kStaySeconds = 1.0;

  void OnInit() override;
  void Inited() override;
  void OnShow(const PanelArgs& para) override;
  void OpenAnimation() override;
  // Closes the toast.
  void Delet();

 private:
  platform::ui::Text* text_ = nullptr;
  platform::tween::Tween slide_;
  platform::RoutineHandle delet_;
};

}  // namespace foundation
