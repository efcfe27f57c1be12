/*
 * Picks a background and a decoration once, when the template is ready, and moves the progress bar
 * in a routine started by OnShow. The routine's handle is a member, so a later open can stop the
 * running fill before it starts another.
 */
#include "foundation/panels/LoadingPanel.h"

#include <string>

#include "foundation/loading/LoaderManager.h"
#include "foundation/tables/GlobalParams.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/routine/Wait.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace foundation {

void LoadingPanel::OnInit() {
  PanelPath = "LoadingPanel";
  readAloud = false;
  panelOrder = PanelOrder::CanvasTips;
  cacheType = CacheType::RealTime;
}

void LoadingPanel::Inited() {
  if (platform::Node* bg = FindNode("BG")) ShowBackground(*bg);
  slider_ = Find<platform::ui::Slider>("Slider");
}

void LoadingPanel::ShowBackground(platform::Node& bg) {
  // A damaged table leaves the layout's own background.
  const std::optional<int> small = TryGlobalInt("BGsmallID"), big = TryGlobalInt("BGbigId");
  if (!small || !big) {
    platform::Log::Error("LoadingPanel: global BGsmallID or BGbigId is missing or not an integer");
  } else if (*small > *big) {
    platform::Log::Error("global: BGsmallID is above BGbigId");
  } else {
    // Both ends can be drawn: 3 and 5 give 3, 4 or 5. The order is checked above because the
    // distribution is undefined when the low end exceeds the high one.
    int id = std::uniform_int_distribution<int>(*small, *big)(random_);
    auto* image = bg.Get<platform::ui::Image>();
    std::shared_ptr<ILoader> loader = LoaderManager::Instance().loader;
    if (image && loader) image->SetSprite(loader->GetABSprite(std::to_string(id)));
  }
  // With no children, childCount() - 1 would wrap round to a huge unsigned number.
  if (bg.childCount() == 0) return;
  std::size_t chosen = std::uniform_int_distribution<std::size_t>(0, bg.childCount() - 1)(random_);
  for (std::size_t i = 0; i < bg.childCount(); ++i) bg.child(i)->SetActive(i == chosen);
}

void LoadingPanel::OnShow(const PanelArgs& para) {
  float target = 1;
  if (para.size() != 1) {
    platform::Log::Error("LoadingPanel: wants (float target)");
  } else if (const float* f = std::any_cast<float>(&para[0])) {
    target = *f;
  } else if (const double* d = std::any_cast<double>(&para[0])) {
    // any_cast matches the exact type only, so a plain 0.5, which is a double, needs its own case.
    // An int 1 is logged and the target stays 1.
    target = float(*d);
  } else {
    platform::Log::Error("LoadingPanel: wants (float target)");
  }
  // Two fills running together would each add their step in every frame.
  fill_.Stop();
  if (slider_) fill_ = engine().routines().Start(node(), Fill(target));
}

// Hosted on the panel's node, so it ends when the panel is destroyed.
platform::Routine LoadingPanel::Fill(float target) {
  while (slider_->value() < target) {
    slider_->SetValue(slider_->value() + kStepPerFrame);
    co_await platform::NextFrame();
  }
}

}  // namespace foundation
