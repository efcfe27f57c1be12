/*
 * Derives task and box counts from the stored marks and the tables, keeping no state of its own,
 * so a result reflects the marks at the time of the call. UnclaimedTaskBoxes combines the other
 * functions.
 */
#include "foundation/progress/TaskProgress.h"

#include <algorithm>
#include <string>

#include "foundation/store/ConstClass.h"
#include "foundation/store/PrefsData.h"
#include "foundation/tables/CommonData.h"
#include "foundation/tables/TableManager.h"
#include "foundation/tables/TaskTable.h"

namespace foundation {

bool IsTaskDone(int taskId) {
  return PrefsData::Instance().GetInt(std::string(ConstClass::TaskNO) + std::to_string(taskId), -1) >= 1;
}

int DoneTaskCount(int taskCount) {
  int done = 0;
  for (int id = 1; id <= taskCount; ++id) done += IsTaskDone(id);
  return done;
}

int TaskRowCount() {
  Table<int, TaskTable> tasks;
  TableManager::Instance().LoadTable("tasklist", tasks);
  return int(tasks.size());
}

int TaskBoxCount() {
  const auto& global = CommonData::Instance().GlobalTable;
  // Counting stops at the first absent name: with "task1" and "task3" only, the result is 1.
  int boxes = 0;
  while (global.Find("task" + std::to_string(boxes + 1))) ++boxes;
  return boxes;
}

bool IsTaskBoxClaimed(int box) {
  return PrefsData::Instance().GetInt(std::string(ConstClass::TaskUnlock) + std::to_string(box), -1) == 1;
}

int ClaimedTaskBoxes() {
  int claimed = 0;
  for (int box = 1, boxes = TaskBoxCount(); box <= boxes; ++box) claimed += IsTaskBoxClaimed(box);
  return claimed;
}

int UnclaimedTaskBoxes() {
  // Each done task reaches one box, up to the bar's end. With 5 tasks done and 3 boxes, 3 are
  // reached; if box 1 is claimed, 2 remain.
  const int reached = std::min(DoneTaskCount(TaskRowCount()), TaskBoxCount());
  int unclaimed = 0;
  for (int box = 1; box <= reached; ++box) unclaimed += !IsTaskBoxClaimed(box);
  return unclaimed;
}

}  // namespace foundation
