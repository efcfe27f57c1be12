#include "dice/AddappointAdsPanel.h"

#include "dice/DiceData.h"
#include "foundation/dicedata/DiceGameData.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/localization/TextFormat.h"
#include "foundation/panels/PanelController.h"
#include "foundation/ports/Adverts.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace dice {

void AddappointAdsPanel::OnInit() {
  PanelPath = "AddappointAdsPanel";
  panelOrder = foundation::PanelOrder::CanvasWindows;
}

void AddappointAdsPanel::Inited() {
  foundation::LanguageManager& language = foundation::LanguageManager::Instance();
  if (platform::Node* node = FindNode("BG/Title"))
    if (auto* text = node->Get<platform::ui::Text>()) text->SetText(foundation::FormatText(language.Text(kTitleId), {"1"}));
  if (platform::Node* node = FindNode("BG/AdsButton/Text"))
    if (auto* text = node->Get<platform::ui::Text>()) text->SetText(language.Text(kButtonId));
  if (platform::Node* node = FindNode("BG/AdsButton"))
    if (auto* button = node->Get<platform::ui::Button>()) OnClickEventForButton(*button, [this] { OnClickAds(); });
  if (platform::Node* node = FindNode("BG/Close"))
    if (auto* button = node->Get<platform::ui::Button>()) OnClickEventForButton(*button, [this] { Close(); });
}

void AddappointAdsPanel::OnClickAds() {
  // Not `this`: the window may be gone when the reward arrives.
  foundation::ports::Adverts::Get().ShowRewarded([] {
    foundation::DiceGameData& data = DiceData::Instance().GameDatas();
    data.SetAppoint(data.Appoint() + 1);
    foundation::PanelController::Instance().Close(kName);
  });
}

}  // namespace dice
