#pragma once
// The question before the game ends on the back key: "Yes" quits, "No" and
// "Close" go back to the game.
#include "foundation/panels/PanelBase.h"

namespace foundation {

class QuitPanel : public PanelBase {
 public:
  static constexpr const char* kName = "QuitPanel";
  static constexpr int kQuestionText = 11141;

  void OnInit() override;
  void Inited() override;
};

}  // namespace foundation
