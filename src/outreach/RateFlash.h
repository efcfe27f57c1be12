#pragma once
// Flips an image through its pictures, one every 0.1 s, each at its native
// size. Every picture shows in turn, the last one too; a single picture
// simply stays.
#include <vector>

#include "platform/core/Sprite.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace platform::ui {
class Image;
}

namespace outreach {

class RateFlash : public platform::Behaviour {
 public:
  static constexpr double kStepSeconds = 0.1;

  std::vector<platform::Sprite> Sprites;
  platform::ui::Image* image = nullptr;
  int index = 0;

  // One flip: the next picture, wrapping after the last.
  void Step();
  static int NextIndex(int index, int count) { return count > 0 ? (index + 1) % count : 0; }
};

}  // namespace outreach
