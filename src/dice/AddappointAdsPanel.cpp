/*
 * Offers an extra chosen roll through a rewarded advert: the button only starts the advert, and
 * the reward callback adds the roll and closes the window.
 */
#include "dice/AddappointAdsPanel.h"

#include "dice/DiceData.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/localization/TextFormat.h"
#include "foundation/panels/PanelController.h"
#include "foundation/ports/Adverts.h"
#include "foundation/progress/DiceGameData.h"
#include "platform/scene/Node.h"
#include "platform/core/SaturatingAdd.h"

namespace dice {

void AddappointAdsPanel::OnInit() {
  PanelPath = "AddappointAdsPanel";
  panelOrder = foundation::PanelOrder::CanvasWindows;
}

void AddappointAdsPanel::Inited() {
  SetText("BG/Title", foundation::FormatText(foundation::LanguageManager::Instance().Text(kTitleId), {"1"}));
  SetText("BG/AdsButton/Text", kButtonId);
  Wire("BG/AdsButton", [this] { OnClickAds(); });
  Wire("BG/Close", [this] { Close(); });
}

void AddappointAdsPanel::OnClickAds() {
  // Not `this`: the window may be gone when the reward arrives.
  foundation::ports::Adverts::Get().ShowRewarded([] {
    // The count is read when the reward arrives, not when the button is pressed, so changes made
    // in between are kept. The sum stops at the largest value instead of wrapping round.
    foundation::DiceGameData& data = DiceData::Instance().GameDatas();
    data.SetAppoint(platform::SaturatingAdd(data.Appoint(), 1));
    foundation::PanelController::Instance().Close(kName);
  });
}

}  // namespace dice
