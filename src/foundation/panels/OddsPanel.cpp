/*
 * Shows a titled list of prizes with their chances. OnShow checks the two untyped arguments and
 * hands the entries to Fill, which builds one line from the item template for each and formats its
 * chance with ChanceText.
 */
#include "foundation/panels/OddsPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "foundation/loading/Assets.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace foundation {

void OddsPanel::OnInit() {
  PanelPath = "OddsPanel";
  readAloud = false;
  panelOrder = PanelOrder::CanvasWindows;
}

void OddsPanel::Inited() {
  Wire("BG/Close", [this] { Close(); });
  content_ = FindNode("BG/List/Viewport/Content");
}

void OddsPanel::OnShow(const PanelArgs& para) {
  const int* title = para.size() > 0 ? std::any_cast<int>(&para[0]) : nullptr;
  const auto* entries = para.size() > 1 ? std::any_cast<std::vector<OddsEntry>>(&para[1]) : nullptr;
  if (!title || !entries) {
    platform::Log::Error("OddsPanel: opened without {int titleTextId, std::vector<OddsEntry>}");
    // With wrong arguments the list is filled with nothing and the title is left as it was.
    Fill({});
    return;
  }
  SetText("BG/Title", *title);
  Fill(*entries);
}

void OddsPanel::Fill(const std::vector<OddsEntry>& entries) {
  if (!content_) return;
  for (std::size_t i = 0; i < content_->childCount(); ++i) content_->child(i)->Destroy();
  for (const OddsEntry& entry : entries) {
    platform::Node* line = InstantiateTemplate(kItem, *content_);
    // The later lines need the same template, so one failure ends the list.
    if (!line) return;
    if (platform::Node* node = line->Find("Image"))
      if (auto* image = node->Get<platform::ui::Image>()) image->SetSprite(entry.picture);
    if (platform::Node* node = line->Find("Name"))
      if (auto* text = node->Get<platform::ui::Text>()) text->SetText(entry.name);
    if (platform::Node* node = line->Find("Chance"))
      if (auto* text = node->Get<platform::ui::Text>()) text->SetText(ChanceText(entry.chance));
  }
}

std::string OddsPanel::ChanceText(double chance) {
  // Clamping keeps a sum slightly above 1 at 100.0%. Rounding is done in tenths of a percent:
  // 0.1234 becomes 123.4, then 123, and prints as 12.3%; 0.0004 becomes 0 and prints as 0.0%.
  double permille = std::round(std::clamp(chance, 0.0, 1.0) * 1000.0);
  char text[16];
  std::snprintf(text, sizeof text, "%.1f%%", permille / 10.0);
  return text;
}

}  // namespace foundation
