/*
 * Builds one swatch button for each hair row of the colour table and keeps the marks in step with
 * the doll. A tap only sets the doll's colour. Update then notices the difference from the last
 * marked colour and moves the mark, so no source of a colour change has to tell this panel.
 */
#include "dressup/ColorPanel.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>
#include "dressup/ColorText.h"
#include "dressup/CustomColor.h"
#include "foundation/loading/Assets.h"
#include "dressup/DressPanel.h"
#include "dressup/DressRole.h"
#include "foundation/helpers/Helper.h"
#include "foundation/tables/CommonData.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Node.h"
#include "platform/template/Properties.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace dressup {

void ColorPanel::Awake() { _instance = this; }

void ColorPanel::OnDestroy() {
  // Cleared only if it still points here, so destroying an older panel does not drop a newer one
  // that has already registered itself.
  if (_instance == this) _instance = nullptr;
}

void ColorPanel::Start() {
  Grid = node().Find("Grid");
  if (!Grid) return;
  for (const auto& [id, row] : foundation::CommonData::Instance().BodyColor) {
    // Only rows of type 0 are hair colours; the rest of the table is skipped.
    if (row.type != 0) continue;
    platform::Node* swatch = foundation::InstantiateTemplate("ColorItem", *Grid);
    if (!swatch) return;
    // Named by its colour row, so a node path names one swatch.
    swatch->SetName(row.stringID.empty() ? "Color" + std::to_string(id) : row.stringID);
    // The table stores the digits without "#", which the parser requires. A label that does not
    // parse leaves the swatch in its template colour.
    if (auto* color = swatch->Find("color"); color && color->Get<platform::ui::Image>() &&
                                             ColorText::TryParse("#" + row.colorLabel, outColor))
      color->Get<platform::ui::Image>()->SetColor(outColor);
    platform::Node* mark = swatch->Find("select");
    if (mark) mark->SetActive(false);
    swatches_.push_back({row.colorLabel, mark});
    if (auto* button = swatch->Get<platform::ui::Button>()) {
      // Copied so the listener owns its text and does not depend on the table row after the loop.
      std::string label = row.colorLabel;
      button->AddClickListener([label] {
        // The doll is looked up at the tap, not when the swatch is built, so a tap without a doll
        // does nothing.
        if (DressRole::_instance) DressRole::_instance->SetHairColorID(label);
      });
    }
  }
  if (auto* draw = node().Find("Grid/Draw"); draw && draw->Get<platform::ui::Button>())
    draw->Get<platform::ui::Button>()->AddClickListener([] {
      // Looked up at the tap as well, so the mixer may awake after this panel.
      if (CustomColor::_instance) CustomColor::_instance->Open();
    });
}

void ColorPanel::Update() {
  // The colour changes from swatches, the mixer and a loaded doll alike.
  if (DressRole::_instance && DressRole::_instance->HairColorID() != marked_) MarkCurrent(DressRole::_instance->HairColorID());
}

// Remembers the colour first, so Update does not come back here until the doll's colour changes
// again.
void ColorPanel::MarkCurrent(const std::string& hairColor) {
  marked_ = hairColor;
  // Ignores letter case, since the same colour may be written "ff8800" in one place and "FF8800"
  // in another.
  auto same = [](const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
             return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
  };
  for (const Swatch& swatch : swatches_)
    if (swatch.mark) swatch.mark->SetActive(same(swatch.colorLabel, hairColor));
}

void ColorPanel::Show(bool isShow) {
  if (auto* group = node().Get<platform::CanvasGroup>()) foundation::Helper::SetActive(*group, isShow);
  if (DressPanel::DeleteIcon) DressPanel::DeleteIcon->SetActive(!isShow);
}

void ColorPanel::Register(platform::ComponentRegistry& registry) {
  registry.Register("ColorPanel", [](platform::Node& node, const nlohmann::json& properties, const platform::TemplateContext&) {
    platform::Properties p(properties, "ColorPanel");
    p.Finish();
    node.Add<ColorPanel>();
  });
}

}  // namespace dressup
