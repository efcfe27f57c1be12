#pragma once
// The picture shown while a slow screen builds: a random background from
// the "BGsmallID".."BGbigId" range, one random decoration, and a progress
// bar that fills by 0.02 a frame up to the target it is opened with ({float}).
#include <random>

#include "foundation/panels/PanelBase.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"

namespace platform::ui {
class Slider;
}

namespace foundation {

class LoadingPanel : public PanelBase {
 public:
  static constexpr const char* kName = "LoadingPanel";
  static constexpr float kStepPerFrame = 0.02f;

  void OnInit() override;
  void Inited() override;
  void OnShow(const PanelArgs& para) override;

 private:
  platform::Routine Fill(float target);
  void ShowBackground(platform::Node& bg);

  platform::ui::Slider* slider_ = nullptr;
  platform::RoutineHandle fill_;
  std::mt19937 random_{std::random_device{}()};
};

}  // namespace foundation
