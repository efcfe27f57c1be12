#pragma once
// One goal row of the word collection: its text with today's progress and
// the button of its state (go, claim, or the claimed mark).
#include "daily/WordCollection.h"
#include "foundation/tables/CollectTable.h"

namespace platform {
class Node;
}

namespace daily {

class CollectTextPanel;

class CollectItem {
 public:
  static constexpr int kGoText = 10272, kClaimText = 10066, kClaimedText = 10142;

  CollectItem(platform::Node& row, const foundation::CollectTable& table, CollectTextPanel& panel);

  // Reads the progress and state again and shows them.
  void Refresh();
  // Shows the button of the state; a goal nothing leads to has no go button.
  void State();
  // Closes the collection and opens the goal's feature.
  void OnClickLeave();
  void OnClickGetButton();
  // After a claim: a goal back in progress shows no button until reopened.
  void AfterClaim();

  platform::Node* transform = nullptr;
  foundation::CollectTable m_table;
  platform::Node* leaveButton = nullptr;
  platform::Node* GetButton = nullptr;
  platform::Node* FinisButton = nullptr;

 private:
  CollectTextPanel& panel_;
  GoalState state_ = GoalState::InProgress;
};

}  // namespace daily
