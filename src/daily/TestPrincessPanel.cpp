#include "daily/TestPrincessPanel.h"

#include "foundation/ports/Adverts.h"
#include "foundation/loading/AssetsPath.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/panels/PanelController.h"
#include "foundation/ports/Analytics.h"
#include "foundation/progress/GameData.h"
#include "foundation/tables/CommonData.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace daily {

void TestPrincessPanel::OnInit() {
  PanelPath = foundation::AssetsPath::TestPrincessPanel;
  panelOrder = foundation::PanelOrder::CanvasWindows;
  princessTable = LoadPrincessTable();
}

void TestPrincessPanel::Inited() {
  auto& language = foundation::LanguageManager::Instance();
  for (auto [path, id] : {std::pair{"BG/title/Text", kTitleText}, std::pair{"BG/YesButton/Text", kStartText}})
    if (platform::Node* node = FindNode(path); node && node->Get<platform::ui::Text>())
      node->Get<platform::ui::Text>()->SetText(language.Text(id));
  if (platform::Node* yes = FindNode("BG/YesButton"); yes && yes->Get<platform::ui::Button>()) {
    auto* button = yes->Get<platform::ui::Button>();
    if (princessTable.empty()) {
      button->interactable = false;
      platform::Log::Error("TestPrincessPanel: the table \"infanta\" has no princess; start is disabled");
    }
    button->AddClickListener([this] { OpenResult(); });
  }
  if (platform::Node* close = FindNode("BG/Close"); close && close->Get<platform::ui::Button>())
    close->Get<platform::ui::Button>()->AddClickListener([this] {
      Close();
      foundation::ports::Adverts::Get().ShowInterstitial();
    });
  foundation::ports::Analytics::Get().UiOpen(kName);
}

void TestPrincessPanel::OpenResult() {
  auto& panels = foundation::PanelController::Instance();
  panels.Close(kName);
  panels.Open("ResultPrincessPanel");
  foundation::CommonData::Instance().GameData().SetCollectItem(kWordGoal, false);
}

}  // namespace daily
