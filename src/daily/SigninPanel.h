#pragma once
// The seven-day sign-in window: one cell per day under "BG/SigninList",
// signed days marked, today's cell turning while it can be taken, and the
// sign-in button. Opened with no arguments.
#include <vector>

#include "foundation/panels/PopupPanel.h"

namespace daily {

class SigninPanel : public foundation::PopupPanel {
 public:
  static constexpr const char* kName = "SigninPanel";
  static constexpr int kSigninText = 10124, kComeBackText = 10199, kTitleText = 10149, kSuitText = 10150;
  static constexpr int kProgressText = 10134, kFirstDayText = 10125;
  static constexpr float kTurnSeconds = 2.0f;

  void OnInit() override;
  void Inited() override;

  // Interactive with "Sign In" exactly while a sign-in is due.
  void DisButton();
  // Takes today's day when due; a tap at any other time does nothing.
  void OnClickSignin();

  platform::Node* SigninButton = nullptr;
  platform::Node* SigninText = nullptr;
  std::vector<platform::Node*> SigninArr;

 private:
  void ShowCells();
  void ShowRewardPictures();
  void RefreshDes();
  platform::Node* Cell(int day) const;
};

}  // namespace daily
