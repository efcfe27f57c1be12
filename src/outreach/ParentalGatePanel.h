#pragma once
// "Ask a grown-up": shows the gate's multiplication in words in the player's
// language and a number pad. A right answer opens the waiting link, a wrong
// one asks a new question, and while the gate is locked the pad shows the
// seconds left. Close opens nothing.
#include <string>

#include "foundation/panels/PanelBase.h"

namespace platform::ui {
class Text;
}

namespace outreach {

class ParentalGatePanel : public foundation::PanelBase {
 public:
  static constexpr const char* kName = "ParentalGatePanel";
  static constexpr int kTitleText = 11020;
  static constexpr int kQuestionText = 11021;  // "{0} times {1}"
  static constexpr int kLockedText = 11022;    // "{0}" seconds left
  static constexpr int kWrongText = 11023;
  static constexpr int kFirstNumberWord = 11025;  // "three" … "nine"
  static constexpr std::size_t kMaxDigits = 2;

  void OnInit() override;
  void Inited() override;
  void OnShow(const foundation::PanelArgs& para) override;
  void Update() override;
  void OnClosed() override;
  void OnDestroy() override;

  void PressDigit(int digit);
  void PressDelete();
  void PressOk();
  void CloseGate();

  const std::string& entry() const { return entry_; }

 private:
  void ShowQuestion();
  void ShowEntry();
  double Now() const;

  platform::ui::Text* question_ = nullptr;
  platform::ui::Text* answer_ = nullptr;
  platform::ui::Text* message_ = nullptr;
  std::string entry_;
  bool wasLocked_ = false;
};

}  // namespace outreach
