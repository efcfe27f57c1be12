#pragma once
// The daily task window: the task rows (done ones last) and the bar with
// its reward boxes, each locked, claimable or claimed, and the light at the
// bar's progress. Opened with no arguments.
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "foundation/panels/PopupPanel.h"
#include "foundation/tables/Table.h"
#include "foundation/tables/TaskTable.h"

namespace daily {

class TaskItem;

class TaskPanel : public foundation::PopupPanel {
 public:
  static constexpr const char* kName = "TaskPanel";
  static constexpr const char* kTaskItemObject = "TaskItem";
  static constexpr int kDesText = 10173;
  static constexpr float kFillPerTask = 0.17f;
  // The light's x for 0 .. 6 done tasks; more done tasks keep the last.
  static constexpr std::array<float, 7> lightArr{-373, -247, -119, 7, 134, 263, 373};

  TaskPanel();
  ~TaskPanel() override;

  void OnInit() override;
  void Inited() override;
  // Claims box b (1-based) and shows it claimed.
  void OnClickBoxReward(int b);

  foundation::Table<int, foundation::TaskTable> taskT;
  std::map<int, std::unique_ptr<TaskItem>> TaskItemArr;
  platform::Node* createItemPos = nullptr;
  std::vector<platform::Node*> BoxArr, BoxGetArr, BoxAlreadyArr;
  int TaskIndex = 0;  // done tasks, counted when the rows are built

 private:
  void BuildRows();
  void ShowBar();
  void ShowBox(int b);
};

}  // namespace daily
