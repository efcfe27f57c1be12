#pragma once
// Asks for an age bracket from a grid of 16 buttons; "enter" stays off until
// one is chosen and then closes the panel, storing only that an age was
// entered ("SelectAge" = 1). The bracket itself is never stored, logged or
// sent. Opened by name only (the developer panel's "Age" button).
#include <vector>

#include "foundation/panels/PanelBase.h"

namespace platform::ui {
class Button;
}

namespace outreach {

enum class AgeType : int {
  None_0 = -1,
  Age0_7 = 0,
  Age8 = 1,
  Age9 = 2,
  Age10 = 3,
  Age11 = 4,
  Age12 = 5,
  Age13 = 6,
  Age14 = 7,
  Age15 = 8,
  Age16 = 9,
  Age17 = 10,
  Age18 = 11,
  Age19 = 12,
  Age20 = 13,
  Age21_30 = 14,
  Age30_100 = 15,
};

class AgePanel : public foundation::PanelBase {
 public:
  static constexpr const char* kName = "AgePanel";
  static constexpr const char* kSelectAge = "SelectAge";
  static constexpr int kTitleText = 10202;
  static constexpr int kEnterText = 10061;
  static constexpr int kButtons = 16;
  static constexpr float kNumberScale = 0.7f;
  // The 15th picture ("21-30") is the widest.
  static constexpr int kWideNumber = 14;
  static constexpr float kWideNumberScale = 0.5f;

  static inline AgePanel* instance = nullptr;

  void OnInit() override;
  void Inited() override;
  void OnDestroy() override;

  void Choose(int index);
  AgeType ageType() const { return ageType_; }

 private:
  void Enter();

  platform::ui::Button* EnterGameBtn = nullptr;
  platform::Node* mask = nullptr;
  std::vector<platform::ui::Button*> btnArray;
  std::vector<platform::Node*> selectImgList;
  AgeType ageType_ = AgeType::None_0;
};

}  // namespace outreach
