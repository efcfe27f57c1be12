#pragma once
// The hair colour mixer: three sliders (red, green, blue, 0..1) with their
// 0..255 values, a live preview of the worn hair, "BG/Yes" to tint the doll
// with the mix and "BG/No" to leave the doll's colour as it was.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/NodeRef.h"

namespace platform {
class CanvasGroup;
class ComponentRegistry;
namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace platform

namespace dressup {

class CustomColor : public platform::Behaviour {
 public:
  static inline CustomColor* _instance = nullptr;

  void Open();
  void ColorRChange(float value);
  void ColorGChange(float value);
  void ColorBChange(float value);
  void Save();
  void Close();

  const platform::Color& color() const { return color_; }

  void Awake() override;
  void OnDestroy() override;

  static void Register(platform::ComponentRegistry& registry);

 private:
  void SetColor();
  void ShowChannel(platform::ui::Text* text, float value);
  // Shows the worn item of `category` in slot `globalSlot` on `image` and
  // its "light" sprite on `light`; hides `image` when none is worn.
  void Preview(int category, const char* globalSlot, platform::ui::Image* image, platform::ui::Image* light);

  platform::ui::Slider *ColorR = nullptr, *ColorG = nullptr, *ColorB = nullptr;
  platform::ui::Text *textR = nullptr, *textG = nullptr, *textB = nullptr;
  platform::ui::Image *front = nullptr, *frontlight = nullptr, *back = nullptr, *backlight = nullptr;
  platform::CanvasGroup* canvasGroup = nullptr;
  platform::Color color_;
  platform::Color outColor;
};

}  // namespace dressup
