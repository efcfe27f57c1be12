/*
 * Sets up the quiz's opening card and hands over to the result window. OnInit loads the princess
 * table and Inited reads it to decide whether start can be pressed, so the load has to come first.
 * Start leads to OpenResult, while the close button asks for an interstitial advert after closing.
 */
#include "daily/TestPrincessPanel.h"

#include "foundation/ports/Adverts.h"
#include "foundation/loading/AssetsPath.h"
#include "foundation/panels/PanelController.h"
#include "foundation/ports/Analytics.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"

namespace daily {

void TestPrincessPanel::OnInit() {
  PanelPath = foundation::AssetsPath::TestPrincessPanel;
  panelOrder = foundation::PanelOrder::CanvasWindows;
  princessTable = LoadPrincessTable();
}

void TestPrincessPanel::Inited() {
  SetText("BG/title/Text", kTitleText);
  SetText("BG/YesButton/Text", kStartText);
  if (auto* start = Find<platform::ui::Button>("BG/YesButton"); start && princessTable.empty()) {
    start->interactable = false;
    platform::Log::Error("TestPrincessPanel: the table \"infanta\" has no princess; start is disabled");
  }
  Wire("BG/YesButton", [this] { OpenResult(); }, Press::Instant);
  Wire("BG/Close", [this] { Close(); foundation::ports::Adverts::Get().ShowInterstitial(); }, Press::Instant);
  foundation::ports::Analytics::Get().UiOpen(kName);
}

// After Close(kName) the steps use only a local reference, constants and singletons, so they do
// not depend on this window still existing.
void TestPrincessPanel::OpenResult() {
  auto& panels = foundation::PanelController::Instance();
  panels.Close(kName);
  panels.Open("ResultPrincessPanel");
  foundation::PlayerProgress::Instance().GameData().SetCollectItem(kWordGoal, false);
}

}  // namespace daily
