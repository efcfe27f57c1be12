#pragma once
// The princess quiz's result: a princess drawn at random (never the one just
// shown, unless she is the only one), drawn through the doll view of the
// "PrincessRole" template under "BG/Role" with her name as the title.
// "Try again" draws another; "keep" writes her as a new saved doll, once,
// and shows her in "PrincessRewarPanel".
#include <optional>

#include "daily/PrincessTable.h"
#include "foundation/panels/PanelBase.h"
#include "foundation/save/LocalRoleData.h"

namespace platform {
class Node;
}

namespace daily {

class ResultPrincessPanel : public foundation::PanelBase {
 public:
  static constexpr const char* kName = "ResultPrincessPanel";
  static constexpr const char* kRoleTemplate = "PrincessRole";
  static constexpr int kKeepText = 10066;
  static constexpr int kAgainText = 10257;
  static constexpr int kKeepFailedText = 11060;

  void OnInit() override;
  void Inited() override;
  void OnShow(const foundation::PanelArgs& para) override;

  void CreateRole();
  void OnceTest();
  void OnClickAds();
  // True when she was written.
  bool AdsResult();

  PrincessTable princessTable;
  platform::Node* roleTarget = nullptr;
  foundation::LocalRoleData localRoleData;
  int ran = 0;
  int oldRan = 0;
  platform::Node* createPrincess = nullptr;

 private:
  void SetButtonEnabled(bool enabled);
  bool keeping_ = false;
};

}  // namespace daily
