/*
 * Sets up the popup that the collection window's details button opens and fills in its text from
 * the language table.
 */
#include "daily/DetailsPanel.h"

#include "foundation/localization/LanguageManager.h"

namespace daily {

void DetailsPanel::OnInit() {
  PanelPath = kName;
  cacheType = foundation::CacheType::RealTime;
  panelOrder = foundation::PanelOrder::CanvasWindows;
}

void DetailsPanel::Inited() {
  InitPopup();
  SetText("BG/Des", foundation::LanguageManager::Instance().Text(kRulesText));
}

}  // namespace daily
