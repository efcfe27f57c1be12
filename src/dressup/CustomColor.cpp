/*
 * Mixes a hair colour from three sliders and tints a preview of the worn hair with it. Open loads
 * the doll's colour into the sliders and runs each channel handler once. From then on a slider
 * move goes through its handler into color_, the value text and the preview images. The doll
 * itself changes only in Save, which hands it the mix as hex text, so Close has nothing to undo.
 */
#include "dressup/CustomColor.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include "dressup/ColorText.h"
#include "foundation/loading/Assets.h"
#include "dressup/DressData.h"
#include "dressup/DressItem.h"
#include "dressup/DressRole.h"
#include "foundation/helpers/Helper.h"
#include "foundation/tables/CommonData.h"
#include "platform/core/Log.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Node.h"
#include "platform/template/Properties.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace dressup {

namespace {
// Finds a child by path and returns its component, or null after logging the path; the callers
// check for null, so one missing part does not stop the others from working.
template <class T>
T* Part(platform::Node& root, const char* path) {
  platform::Node* found = root.Find(path);
  T* part = found ? found->Get<T>() : nullptr;
  if (!part) platform::Log::Error(root.Path() + ": CustomColor needs " + path);
  return part;
}
}  // namespace

void CustomColor::Awake() {
  _instance = this;
  platform::Node& root = node();
  ColorR = Part<platform::ui::Slider>(root, "BG/ColorR");
  ColorG = Part<platform::ui::Slider>(root, "BG/ColorG");
  ColorB = Part<platform::ui::Slider>(root, "BG/ColorB");
  textR = Part<platform::ui::Text>(root, "BG/ColorR/Value");
  textG = Part<platform::ui::Text>(root, "BG/ColorG/Value");
  textB = Part<platform::ui::Text>(root, "BG/ColorB/Value");
  front = Part<platform::ui::Image>(root, "BG/Hair/fronthair");
  frontlight = Part<platform::ui::Image>(root, "BG/Hair/fronthair/light");
  back = Part<platform::ui::Image>(root, "BG/Hair/backhair");
  backlight = Part<platform::ui::Image>(root, "BG/Hair/backhair/light");
  canvasGroup = root.Get<platform::CanvasGroup>();
  // The listeners capture this panel, and each one updates a single channel while the other two
  // keep their values.
  if (ColorR) ColorR->AddValueChangedListener([this](float v) { ColorRChange(v); });
  if (ColorG) ColorG->AddValueChangedListener([this](float v) { ColorGChange(v); });
  if (ColorB) ColorB->AddValueChangedListener([this](float v) { ColorBChange(v); });
  if (auto* yes = Part<platform::ui::Button>(root, "BG/Yes")) yes->AddClickListener([this] { Save(); });
  if (auto* no = Part<platform::ui::Button>(root, "BG/No")) no->AddClickListener([this] { Close(); });
}

void CustomColor::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void CustomColor::Preview(int category, const char* globalSlot, platform::ui::Image* image, platform::ui::Image* light) {
  if (!image) return;
  const auto& worn = DressData::Instance().DressThumbItemDict;
  // The slot number for small front or back hair comes from the global table, as text.
  const auto* slotRow = foundation::CommonData::Instance().GlobalTable.Find(globalSlot);
  const DressItem* item = nullptr;
  if (auto it = worn.find(foundation::BigEquipType(category)); it != worn.end() && slotRow) {
    // Slots are compared as text because param1 is a string. The item stays null when the category
    // is not worn, the global row is missing or no slot matches.
    for (const auto& [slot, cell] : it->second)
      if (std::to_string(slot) == slotRow->param1) item = cell;
  }
  // Hides the node and not just the image, so the light sprite, a child of the hair node, goes
  // with it.
  image->node().SetActive(item != nullptr);
  if (!item) return;
  const std::string id = std::to_string(item->id());
  auto show = [](platform::ui::Image* target, platform::Sprite sprite) {
    if (!target) return;
    // A missing sprite switches off only this image, so a hair picture that fails to load does not
    // hide its light child.
    target->SetEnabled(sprite.valid());
    if (!sprite.valid()) return;
    target->SetSprite(std::move(sprite));
    target->SetNativeSize();
  };
  show(image, foundation::ItemSprite(id));
  // The highlight is a separate sprite named after the item: item 1203 would use "1203" and
  // "1203light".
  show(light, foundation::ItemSprite(id + "light"));
}

void CustomColor::Open() {
  if (canvasGroup) foundation::Helper::SetActive(*canvasGroup, true);
  Preview(int(foundation::BigEquipType::FrontHair), "frontHairSmall", front, frontlight);
  Preview(int(foundation::BigEquipType::BackHair), "backHairSmall", back, backlight);
  // Starts from the last mix, which stays in use when there is no doll or its colour text does not
  // parse, as TryParse then leaves the value alone.
  platform::Color current = color_;
  if (DressRole::_instance) ColorText::TryParse("#" + DressRole::_instance->HairColorID(), current);
  // Without notification, then the handlers once each, so the texts and the
  // preview follow even when a slider already sat at that value.
  if (ColorR) ColorR->SetValueWithoutNotify(current.r);
  if (ColorG) ColorG->SetValueWithoutNotify(current.g);
  if (ColorB) ColorB->SetValueWithoutNotify(current.b);
  ColorRChange(current.r);
  ColorGChange(current.g);
  ColorBChange(current.b);
}

void CustomColor::ShowChannel(platform::ui::Text* text, float value) {
  // Rounds up to a whole step: 0.5 gives 127.5 and shows 128, while 0 and 1 show exactly 0 and
  // 255.
  if (text) text->SetText(std::to_string(int(std::ceil(value * 255.f))));
}

void CustomColor::ColorRChange(float value) {
  color_.r = value;
  ShowChannel(textR, value);
  SetColor();
}

void CustomColor::ColorGChange(float value) {
  color_.g = value;
  ShowChannel(textG, value);
  SetColor();
}

void CustomColor::ColorBChange(float value) {
  color_.b = value;
  ShowChannel(textB, value);
  SetColor();
}

// Alpha is forced to 1 so the preview stays opaque. The light images are left untinted and keep
// their own colours over the hair.
void CustomColor::SetColor() {
  color_.a = 1;
  outColor = color_;
  if (front) front->SetColor(outColor);
  if (back) back->SetColor(outColor);
}

void CustomColor::Save() {
  // Saved as six upper-case digits without "#", which is why Open puts the "#" back before
  // parsing.
  if (DressRole::_instance) DressRole::_instance->SetHairColorID(ColorText::ToHex(color_));
  if (canvasGroup) foundation::Helper::SetActive(*canvasGroup, false);
}

// The abandoned mix stays in color_, but the next Open replaces it with the doll's colour when
// that can be read.
void CustomColor::Close() {
  if (canvasGroup) foundation::Helper::SetActive(*canvasGroup, false);
}

void CustomColor::Register(platform::ComponentRegistry& registry) {
  registry.Register("CustomColor", [](platform::Node& node, const nlohmann::json& properties, const platform::TemplateContext&) {
    platform::Properties p(properties, "CustomColor");
    p.Finish();
    node.Add<CustomColor>();
  });
}

}  // namespace dressup
