/*
 * Lets the player pick a value and sends the piece walking by it. OnShow clears the last pick and
 * notes the source, and Select keeps the pick that OnClickYes hands to the board. The source
 * decides both the cost text and whether a roll is spent.
 */
#include "dice/AddappointPanel.h"

#include <any>

#include "dice/DiceData.h"
#include "dice/DicePanel.h"
#include "foundation/progress/DiceGameData.h"
#include "foundation/panels/PanelController.h"
#include "foundation/progress/DiceGameData.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"

namespace dice {

namespace {

constexpr float kPicked = 1.15f;

}  // namespace

void AddappointPanel::OnInit() {
  PanelPath = "AddappointPanel";
  panelOrder = foundation::PanelOrder::CanvasWindows;
}

void AddappointPanel::Inited() {
  SetText("BG/Title/Title", kTitleId);
  SetText("BG/YesButton/Text", kButtonId);
  for (int value = 1; value <= kValues; ++value)
    Wire("BG/Select/" + std::to_string(value), [this, value] { Select(value); }, Press::Instant);
  Wire("BG/YesButton", [this] { OnClickYes(); });
  Wire("BG/Close", [this] { Close(); });
}

void AddappointPanel::OnShow(const foundation::PanelArgs& para) {
  current = 0;
  Select(0);
  // The pointer form of any_cast gives null for an argument of another type instead of throwing,
  // so a wrong argument ends as a free choice, just like a missing one.
  const AppointSource* from = para.empty() ? nullptr : std::any_cast<AppointSource>(&para[0]);
  if (!from) platform::Log::Warn("AddappointPanel: opened without an AppointSource; the choice is free");
  source = from ? *from : AppointSource::Tile;
  SetText("BG/Cost", source == AppointSource::Step ? kCostsARollId : kFreeId);
}

// A value of 0 matches no button, so it sets them all back to normal size.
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
  if (current == 0) return;
  auto* board = foundation::PanelController::Instance().Find<DicePanel>();
  if (!board || !board->Walk(current)) {
    platform::Log::Warn("AddappointPanel: the board is busy or gone; no walk");
    return;
  }
  // The roll is spent only after Walk has accepted, so a refused walk costs nothing and leaves the
  // window open with its pick.
  if (source == AppointSource::Step) {
    foundation::DiceGameData& data = DiceData::Instance().GameDatas();
    data.SetAppoint(std::max(data.Appoint() - 1, 0));
  }
  Close();
}

}  // namespace dice
