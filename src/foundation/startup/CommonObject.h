#pragma once
// The persistent scene object that plays the background music (switched by
// EventType::Music) and shows a burst of rings and stars wherever the player
// presses. The burst's nodes are made once and replayed on every press.
#include <random>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/scene/Component.h"
#include "platform/scene/NodeRef.h"

namespace platform {
class Music;
namespace ui {
class Image;
}
}  // namespace platform

namespace foundation {

class CommonObject : public platform::Behaviour {
 public:
  // bg may be null (no music); clip is the music file to play.
  CommonObject(platform::Music* bg, std::string clip);

  static inline CommonObject* _instance = nullptr;

  platform::Music* bg;
  // Root of the touch effect, once InsClickPtc made it.
  platform::NodeRef clickPtc;
  platform::ui::Image* clickEff_1 = nullptr;
  platform::ui::Image* clickEff_2 = nullptr;
  std::vector<platform::ui::Image*> clickStars;
  platform::RoutineHandle clickTween;

  void Awake() override;
  void OnDestroy() override;
  // Starts the touch effect again on every press of the pointer.
  void Update() override;

  // Plays (true) or stops (false) the background music.
  void SetBGSwitch(bool active);
  // Makes the touch effect under parent from the template "clickPtc": rings
  // "img_1" and "img_2", then star images; parked off screen.
  void InsClickPtc(platform::Node& parent);
  // Shows or hides the touch effect.
  void SetActive(bool isShow);

 private:
  platform::Routine TouchEffect(platform::Vec2 at);

  std::string clip_;
  bool wasDown_ = false;
  std::mt19937 random_{std::random_device{}()};
};

}  // namespace foundation
