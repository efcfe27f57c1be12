/*
 * Binds one table goal to one row of nodes. Refresh reads the goal's state and progress, writes
 * the text and calls State, which leaves at most one of the three buttons active. A tap on "go" is
 * handled here, while a claim is passed to the owning panel, which calls back AfterClaim or
 * Refresh with the outcome.
 */
#include "daily/CollectItem.h"

#include "daily/CollectTextPanel.h"
#include "daily/TextFormat.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/panels/PanelController.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace daily {

namespace {

// The goal counted by a rewarded advert, which no screen leads to.
constexpr int kAdvertGoal = 6;
// The dress-up screen's "new doll" mode.
constexpr int kDressCreate = 0;

void SetChildText(platform::Node& parent, const char* path, const std::string& value) {
  platform::Node* node = parent.Find(path);
  if (auto* text = node ? node->Get<platform::ui::Text>() : nullptr) text->SetText(value);
}

}  // namespace

CollectItem::CollectItem(platform::Node& row, const foundation::CollectTable& table, CollectTextPanel& panel)
    : transform(&row),
      m_table(table),
      leaveButton(row.Find("LeaveButton")),
      GetButton(row.Find("GetButton")),
      FinisButton(row.Find("FinishButton")),
      panel_(panel) {
  auto& language = foundation::LanguageManager::Instance();
  SetChildText(row, "LeaveButton/Text", language.Text(kGoText));
  SetChildText(row, "GetButton/Text", language.Text(kClaimText));
  SetChildText(row, "FinishButton/Text", language.Text(kClaimedText));
  // Does nothing for a missing button. The actions capture this row, so it must stay at one
  // address while its buttons can be tapped.
  auto wire = [&panel](platform::Node* node, std::function<void()> action) {
    if (auto* button = node ? node->Get<platform::ui::Button>() : nullptr)
      panel.OnClickEventForButton(*button, std::move(action));
  };
  wire(leaveButton, [this] { OnClickLeave(); });
  wire(GetButton, [this] { OnClickGetButton(); });
  Refresh();
}

void CollectItem::Refresh() {
  state_ = RefreshGoal(m_table);
  // The values are passed as target, progress, target: a goal of 3 with 1 done gives 3, 1, 3.
  if (transform)
    SetChildText(*transform, "des", FormatText(m_table.nameId, {m_table.param, GoalProgress(m_table), m_table.param}));
  State();
}

void CollectItem::State() {
  if (FinisButton) FinisButton->SetActive(state_ == GoalState::Claimed);
  if (GetButton) GetButton->SetActive(state_ == GoalState::Claimable);
  if (leaveButton) leaveButton->SetActive(state_ == GoalState::InProgress && m_table.task != kAdvertGoal);
}

// Goals 3 and 4 also close the room before opening their own panel. A task number without a case
// only closes the collection.
void CollectItem::OnClickLeave() {
  auto& panels = foundation::PanelController::Instance();
  panels.Close(CollectTextPanel::kName);
  switch (m_table.task) {
    case 0:
      panels.Open("SigninPanel");
      break;
    case 1:
      panels.Open("TurnPanel");
      break;
    case 2:
      panels.Open("WishPanel");
      break;
    case 3:
      panels.Close("RoomPanel");
      panels.Open("DressPanel", {kDressCreate});
      break;
    case 4:
      panels.Close("RoomPanel");
      panels.Open("DicePanel");
      break;
    case 5:
      panels.Open("TestPrincessPanel");
      break;
    default:
      break;
  }
}

// Claim may rebuild the rows on a new day and delete this one, so nothing here may use the row
// after the call.
void CollectItem::OnClickGetButton() { panel_.Claim(*this); }

void CollectItem::AfterClaim() {
  Refresh();
  // Has to follow Refresh, which can switch the go button on again.
  if (leaveButton) leaveButton->SetActive(false);
}

}  // namespace daily
