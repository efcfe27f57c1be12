/*
 * Builds the wall once from the icons MatrixManager holds at that moment. Each tile keeps its own
 * copy of the package name, so its tap doesn't depend on the manager's list.
 */
#include "outreach/MatrixPanel.h"

#include "foundation/helpers/Tools.h"
#include "foundation/loading/Assets.h"
#include "foundation/ports/Links.h"
#include "outreach/MatrixManager.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace outreach {

void MatrixPanel::OnInit() {
  PanelPath = kName;
  readAloud = false;
  panelOrder = foundation::PanelOrder::CanvasWindows;
}

void MatrixPanel::Inited() {
  Wire("BG/Close", [this] { Close(); });
  platform::Node* content = FindNode("ScrollView/Viewport/Content");
  if (content && MatrixManager::Instance) {
    for (const MatrixManager::Icon& icon : MatrixManager::Instance->iconDict()) {
      // Icons still loading or failed have no valid sprite and get no tile.
      if (!icon.sprite.valid()) continue;
      platform::Node* item = foundation::InstantiateTemplate(kItemTemplate, *content);
      // Every tile uses the same template, so one failure ends the loop.
      if (!item) break;
      ++items_;
      if (platform::Node* picture = item->Find("mask/icon"))
        if (auto* image = picture->Get<platform::ui::Image>()) image->SetSprite(icon.sprite);
      if (auto* button = item->Get<platform::ui::Button>())
        button->AddClickListener([package = icon.packageName] {
          foundation::ports::Links::Get().Open(foundation::Tools::StorePageUrl(package, false));
        });
    }
  }
  // Also covers a missing manager or content node, since items_ then stays 0.
  if (platform::Node* empty = FindNode("BG/Empty")) empty->SetActive(items_ == 0);
}

}  // namespace outreach
