/*
 * Lists the tasks and draws the reward bar above their progress. BuildRows creates the rows and
 * counts the finished ones in TaskIndex, which ShowBar turns into the fill, the light's position
 * and the state of each box. A tap on a reached box claims it, redraws that box and opens the
 * reward window.
 */
#include "daily/TaskPanel.h"

#include <algorithm>

#include "daily/TaskBoxes.h"
#include "daily/TaskItem.h"
#include "foundation/loading/Assets.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/panels/PanelController.h"
#include "foundation/progress/TaskProgress.h"
#include "foundation/tables/TableManager.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace daily {

TaskPanel::TaskPanel() = default;
// Defined here, where TaskItem is a complete type, because destroying the unique_ptr entries of
// TaskItemArr needs its destructor.
TaskPanel::~TaskPanel() = default;

void TaskPanel::OnInit() {
  PanelPath = kName;
  cacheType = foundation::CacheType::RealTime;
  panelOrder = foundation::PanelOrder::CanvasWindows;
}

void TaskPanel::Inited() {
  InitPopup();
  SetText("BG/Des", foundation::LanguageManager::Instance().Text(kDesText));
  createItemPos = FindNode("BG/Scroll View/Viewport/Content");
  foundation::TableManager::Instance().LoadTable("tasklist", taskT);
  BuildRows();
  SyncTaskClaims();
  ShowBar();
}

void TaskPanel::BuildRows() {
  TaskIndex = 0;
  if (!createItemPos) return;
  // Ids are expected to run from 1 to the table's size; an id without a row is passed over.
  for (int id = 1; id <= int(taskT.size()); ++id) {
    const foundation::TaskTable* row = taskT.Find(id);
    if (!row) continue;
    platform::Node* node = foundation::InstantiateTemplate(kTaskItemObject, *createItemPos);
    if (!node) return;
    node->SetName(std::to_string(id));
    TaskItemArr[id] = std::make_unique<TaskItem>(*node, *row, *this);
  }
  // In id order, so the done rows sink to the end in id order.
  for (auto& [id, item] : TaskItemArr)
    if (foundation::IsTaskDone(id)) {
      // Rows are marked only after all have been created, because SetSuc moves a row to the end of
      // the list.
      item->SetSuc();
      ++TaskIndex;
    }
}

void TaskPanel::ShowBar() {
  platform::Node* bar = FindNode("BG/SliderBG/Slider");
  if (!bar) return;
  if (auto* fill = bar->Get<platform::ui::Image>()) fill->SetFillAmount(float(TaskIndex) * kFillPerTask);
  if (platform::Node* light = FindNode("BG/SliderBG/light"))
    light->rect().SetAnchoredPosition({lightArr[std::size_t(std::clamp(TaskIndex, 0, int(lightArr.size()) - 1))], 0});
  // Only boxes with a reward entry count; a bar with more children shows
  // the extra ones locked.
  const int boxes = foundation::TaskBoxCount();
  // Each box adds one entry to all three arrays, null where a child is absent, so index k means
  // the same box in each. ShowBox comes after the entries are added, as it ignores a box beyond
  // the arrays.
  for (std::size_t k = 0; k < bar->childCount(); ++k) {
    platform::Node* box = bar->child(k);
    auto look = [box](std::size_t i) { return i < box->childCount() ? box->child(i) : nullptr; };
    BoxArr.push_back(look(0));
    BoxGetArr.push_back(look(1));
    BoxAlreadyArr.push_back(look(2));
    const int b = int(k) + 1;
    if (platform::Node* get = BoxGetArr.back(); get && b <= boxes)
      if (auto* button = get->Get<platform::ui::Button>()) OnClickEventForButton(*button, [this, b] { OnClickBoxReward(b); });
    ShowBox(b);
  }
}

void TaskPanel::ShowBox(int b) {
  const std::size_t k = std::size_t(b - 1);
  if (k >= BoxArr.size()) return;
  const bool exists = b <= foundation::TaskBoxCount();
  const bool claimed = exists && foundation::IsTaskBoxClaimed(b);
  const bool reached = exists && TaskIndex >= b;
  // Exactly one of the three looks is on, and a claim outranks being reached. With two tasks done
  // and box 1 claimed, box 1 shows as claimed, box 2 as ready and box 3 as locked.
  if (BoxArr[k]) BoxArr[k]->SetActive(!reached && !claimed);
  if (BoxGetArr[k]) BoxGetArr[k]->SetActive(reached && !claimed);
  if (BoxAlreadyArr[k]) BoxAlreadyArr[k]->SetActive(claimed);
}

void TaskPanel::OnClickBoxReward(int b) {
  // ClaimTaskBox checks the box again from stored progress, so a repeated tap on a claimed box
  // stops here and opens no second reward window.
  if (!ClaimTaskBox(b)) return;
  ShowBox(b);
  foundation::PanelController::Instance().Open("AdsCongratulaWindow", {0, 0, 0});
}

}  // namespace daily
