/*
 * Fills one row of the task window and switches it between its two looks. The constructor sets the
 * texts, hides the done mark and wires the go button to OnClickDoButton, which picks the
 * destination by task id. SetSuc later swaps the button for the mark. Child nodes that are not
 * found are skipped.
 */
#include "daily/TaskItem.h"

#include <string>

#include "daily/TaskPanel.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/panels/PanelController.h"
#include "foundation/store/PrefsData.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace daily {

namespace {

constexpr int kDoneText = 10142;
// The dress-up screen's "new doll" mode.
constexpr int kDressCreate = 0;

void SetChildText(platform::Node& parent, const char* path, int textId) {
  platform::Node* node = parent.Find(path);
  if (auto* text = node ? node->Get<platform::ui::Text>() : nullptr)
    text->SetText(foundation::LanguageManager::Instance().Text(textId));
}

}  // namespace

TaskItem::TaskItem(platform::Node& row, const foundation::TaskTable& table, TaskPanel& panel)
    : transform(&row), m_table(table), DoButton(row.Find("MakeButton")), SucButton(row.Find("SucButton")) {
  SetChildText(row, "Text", table.taskLangid);
  SetChildText(row, "MakeButton/Text", table.buttonLangid);
  SetChildText(row, "SucButton/Text", kDoneText);
  if (SucButton) SucButton->SetActive(false);
  // The handler captures this, so the item must keep its address while the button can fire.
  // TaskPanel holds it through a unique_ptr, which keeps it in place.
  if (auto* button = DoButton ? DoButton->Get<platform::ui::Button>() : nullptr)
    panel.OnClickEventForButton(*button, [this] { OnClickDoButton(); });
}

void TaskItem::OnClickDoButton() {
  auto& panels = foundation::PanelController::Instance();
  // The cases are ids of the task table, so renumbering its rows means changing them here too. An
  // id without a case leaves the window open.
  switch (m_table.ID) {
    case 1:
    case 2:
      panels.Close(TaskPanel::kName);
      panels.Close("RoomPanel");
      panels.Open("DressPanel", {kDressCreate});
      break;
    case 3:
      panels.Close(TaskPanel::kName);
      panels.Open("RoomPanel");
      break;
    case 4:
    case 5:
      panels.Close(TaskPanel::kName);
      panels.Open("BookPanel");
      break;
    default:
      break;
  }
}

void TaskItem::SetSuc() {
  if (DoButton) DoButton->SetActive(false);
  if (SucButton) SucButton->SetActive(true);
  if (transform) transform->SetAsLastSibling();
  auto& prefs = foundation::PrefsData::Instance();
  const std::string key = "TaskEvent" + std::to_string(m_table.ID);
  // Written once per task id; later openings of the window find the key and leave its value alone.
  if (!prefs.HasKey(key)) prefs.SetInt(key, 1);
}

}  // namespace daily
