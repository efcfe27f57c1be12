/*
 * Lets the player pick a value and makes the piece on the open dice board walk by it. OnShow
 * resets the choice and notes who opened the window, Select stores and highlights a value, and
 * OnClickYes starts the walk, then charges for it if needed. The current value 0 means that
 * nothing is picked yet.
 */
#include "dice/AddappointPanel.h"

#include <any>

#include "dice/DiceData.h"
#include "dice/DicePanel.h"
#include "foundation/dicedata/DiceGameData.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/panels/PanelController.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace dice {

namespace {

// Scale of the picked value's node; the others stay at 1.
constexpr float kPicked = 1.15f;

}  // namespace

void AddappointPanel::OnInit() {
  PanelPath = "AddappointPanel";
  panelOrder = foundation::PanelOrder::CanvasWindows;
}

void AddappointPanel::Inited() {
  foundation::LanguageManager& language = foundation::LanguageManager::Instance();
  for (auto [path, id] : {std::pair{"BG/Title/Title", kTitleId}, std::pair{"BG/YesButton/Text", kButtonId}})
    if (platform::Node* node = FindNode(path))
      if (auto* text = node->Get<platform::ui::Text>()) text->SetText(language.Text(id));
  // Each listener captures its own copy of value, so button 4 still selects 4 after the loop has
  // ended.
  for (int value = 1; value <= kValues; ++value)
    if (platform::Node* node = FindNode("BG/Select/" + std::to_string(value)))
      if (auto* button = node->Get<platform::ui::Button>()) button->AddClickListener([this, value] { Select(value); });
  if (platform::Node* node = FindNode("BG/YesButton"))
    if (auto* button = node->Get<platform::ui::Button>()) OnClickEventForButton(*button, [this] { OnClickYes(); });
  if (platform::Node* node = FindNode("BG/Close"))
    if (auto* button = node->Get<platform::ui::Button>()) OnClickEventForButton(*button, [this] { Close(); });
}

void AddappointPanel::OnShow(const foundation::PanelArgs& para) {
  current = 0;
  // No node has the value 0, so this puts all of them back to normal size and clears the highlight
  // of an earlier opening.
  Select(0);
  // The argument must hold exactly an AppointSource; a plain int gives null here and is treated as
  // the free Tile case.
  const AppointSource* from = para.empty() ? nullptr : std::any_cast<AppointSource>(&para[0]);
  if (!from) platform::Log::Warn("AddappointPanel: opened without an AppointSource; the choice is free");
  source = from ? *from : AppointSource::Tile;
}

void AddappointPanel::Select(int value) {
  current = value;
  // The picked value stands out.
  for (int v = 1; v <= kValues; ++v)
    if (platform::Node* node = panelTransform ? panelTransform->Find("BG/Select/" + std::to_string(v)) : nullptr) {
      float s = v == value ? kPicked : 1.0f;
      node->rect().SetLocalScale(platform::Vec3{s, s, 1});
    }
}

void AddappointPanel::OnClickYes() {
  // Yes does nothing until a value is picked; the window stays open.
  if (current == 0) return;
  auto* board = foundation::PanelController::Instance().Find<DicePanel>();
  // The walk must be accepted before anything is spent. If the board is missing or refuses, the
  // roll is kept and the window stays open for another try.
  if (!board || !board->Walk(current)) {
    platform::Log::Warn("AddappointPanel: the board is busy or gone; no walk");
    return;
  }
  if (source == AppointSource::Step) {
    foundation::DiceGameData& data = DiceData::Instance().GameDatas();
    // The floor of 0 keeps the stored count from going negative: 3 becomes 2, and 0 stays 0.
    data.SetAppoint(std::max(data.Appoint() - 1, 0));
  }
  Close();
}

}  // namespace dice
