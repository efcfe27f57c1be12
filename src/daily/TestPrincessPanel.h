#pragma once
// The princess quiz's first window: a question card and "start", which
// opens the result ("resultPrincessPanel") and counts one for word goal 5.
// With no princess in the table "start" is disabled.
#include "daily/PrincessTable.h"
#include "foundation/panels/PanelBase.h"

namespace daily {

class TestPrincessPanel : public foundation::PanelBase {
 public:
  static constexpr const char* kName = "TestPrincessPanel";
  static constexpr int kTitleText = 10254;
  static constexpr int kStartText = 10255;
  static constexpr int kWordGoal = 5;

  void OnInit() override;
  void Inited() override;

  void OpenResult();

  PrincessTable princessTable;
};

}  // namespace daily
