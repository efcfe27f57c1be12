#pragma once
// One row of the task window: the task text, its go button and its done mark.
#include "foundation/tables/TaskTable.h"

namespace platform {
class Node;
}

namespace daily {

class TaskPanel;

class TaskItem {
 public:
  TaskItem(platform::Node& row, const foundation::TaskTable& table, TaskPanel& panel);

  // Leads to the feature that does the task: a new doll, the room, the book.
  void OnClickDoButton();
  // Shows the done mark and moves the row to the end of the list.
  void SetSuc();

  platform::Node* transform = nullptr;
  foundation::TaskTable m_table;
  platform::Node* DoButton = nullptr;
  platform::Node* SucButton = nullptr;
};

}  // namespace daily
