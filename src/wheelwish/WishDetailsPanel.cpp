/*
 * Builds one row for each known suit id handed to OnShow, under the scroll content that Inited has
 * found. The row objects sit in rows and their nodes under the content, so both are emptied before
 * a rebuild.
 */
#include "wheelwish/WishDetailsPanel.h"

#include <any>

#include "foundation/loading/Assets.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/tables/CommonData.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "wheelwish/Captions.h"

namespace wheelwish {

void WishDetailsPanel::OnInit() {
  PanelPath = "WishDetailsPanel";
  panelOrder = foundation::PanelOrder::CanvasWindows;
}

void WishDetailsPanel::Inited() {
  SetText("BG/title/Text", kThisWeekId);
  Wire("BG/Close", [this] { Close(); });
  createTransoform = FindNode("BG/Scroll View/Viewport/Content");
}

void WishDetailsPanel::OnShow(const foundation::PanelArgs& para) {
  // The cast needs exactly std::vector<int>; a list of another type counts as missing.
  const auto* suits = para.empty() ? nullptr : std::any_cast<std::vector<int>>(&para[0]);
  if (!suits) {
    platform::Log::Error("WishDetailsPanel: opened without its list of suit ids");
    return;
  }
  if (para.size() > 1)
    if (const int* title = std::any_cast<int>(&para[1]))
      SetText("BG/title/Text", *title);
  if (!createTransoform) return;
  // Opened again while shown: the rows are built anew.
  rows.clear();
  // Runs from the last child down, so a child removed at once does not shift those still to come;
  // the test before the decrement also copes with no children.
  for (std::size_t i = createTransoform->childCount(); i-- > 0;) createTransoform->child(i)->Destroy();
  const foundation::CommonData& data = foundation::CommonData::Instance();
  for (int id : *suits) {
    const foundation::WishSuitTable* suit = data.WishSuitTable.Find(id);
    if (!suit) {
      platform::Log::Error("wishrewards: no suit " + std::to_string(id));
      continue;
    }
    // A suit of 8 items still takes the short row, one of 9 the long.
    const char* row = suit->group.suitId.size() > kShortRowItems ? kLongRow : kShortRow;
    if (platform::Node* made = foundation::InstantiateTemplate(row, *createTransoform)) rows.emplace_back(*made, *suit);
  }
}

}  // namespace wheelwish
