#pragma once
// Shows the princess just kept, drawn again from her doll (the open
// argument, a LocalRoleData) under "BG/Show" and named under it ("Rosy
// joins your dolls!"), with a "collect" button.
#include "foundation/panels/PanelBase.h"

namespace platform {
class Node;
}

namespace daily {

class PrincessRewarPanel : public foundation::PanelBase {
 public:
  static constexpr const char* kName = "PrincessRewarPanel";
  static constexpr int kCollectText = 10066;

  void OnInit() override;
  void Inited() override;
  void OnShow(const foundation::PanelArgs& para) override;

  platform::Node* CreateTarget = nullptr;
};

}  // namespace daily
