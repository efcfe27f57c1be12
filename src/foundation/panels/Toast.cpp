/*
 * Turns two loosely typed arguments into one message and runs a chain of slide, wait and close.
 * OnShow picks the text; OpenAnimation starts the slide, whose end books Delet. The handles of
 * both steps are kept so that a reopened toast can cancel them.
 */
#include "foundation/panels/Toast.h"

#include <optional>
#include <string>

#include "foundation/localization/LanguageManager.h"
#include "foundation/panels/ToastType.h"
#include "foundation/store/ConstClass.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"

namespace foundation {

namespace {

// any_cast matches the stored type exactly, so each accepted type is tried in turn and a long, for
// one, gives nullopt. Fractions come out with six decimals: 1.5f reads 1.500000.
std::optional<std::string> Shown(const std::any& value) {
  if (auto* s = std::any_cast<std::string>(&value)) return *s;
  if (auto* s = std::any_cast<const char*>(&value)) return std::string(*s);
  if (auto* i = std::any_cast<int>(&value)) return std::to_string(*i);
  if (auto* f = std::any_cast<float>(&value)) return std::to_string(*f);
  if (auto* d = std::any_cast<double>(&value)) return std::to_string(*d);
  return std::nullopt;
}

}  // namespace

void Toast::OnInit() {
  PanelPath = "Toast";
  readAloud = false;
  panelOrder = PanelOrder::CanvasWindows;
  cacheType = CacheType::RealTime;
  // A message passing by never stops the player's next tap.
  isModal = false;
}

void Toast::Inited() {
  text_ = Find<platform::ui::Text>("Text");
}

void Toast::OnShow(const PanelArgs& para) {
  const ToastType* type = para.size() == 2 ? std::any_cast<ToastType>(&para[0]) : nullptr;
  std::optional<std::string> shown;
  if (type && *type == ToastType::LangID) {
    if (const int* id = std::any_cast<int>(&para[1])) shown = LanguageManager::Instance().Text(*id);
  } else if (type && *type == ToastType::Text) {
    shown = Shown(para[1]);
  }
  if (!shown) {
    platform::Log::Error("Toast: wants (ToastType, id or text)");
    return;
  }
  if (text_) text_->SetText(std::move(*shown));
}

void Toast::OpenAnimation() {
  PanelBase::OpenAnimation();
  // A toast opened again may still be sliding or waiting to close. Without these two lines the old
  // timer would close the new message early.
  delet_.Stop();
  slide_.Kill();
  if (!panelTransform) return;
  platform::Engine& e = engine();
  panelTransform->rect().SetLocalPosition({0, kStartY});
  slide_ = e.tweens().LocalMoveY(*panelTransform, 0, ConstClass::PanelTime);
  // The stay is counted from the end of the slide, not from the opening.
  slide_.OnComplete([this] { delet_ = engine().routines().Invoke(node(), [this] { Delet(); }, kStaySeconds); });
}

void Toast::Delet() { Close(); }

}  // namespace foundation
