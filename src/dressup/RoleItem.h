#pragma once
// One drawn part of the doll (a clone of the "RoleItem" template): shows one
// dress item's picture and, for animated items, plays its frames forever on
// its own node, so the animation stops when the part is destroyed.
#include <string>
#include <vector>
#include "foundation/tables/DressJsonObject.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"
#include "platform/scene/Component.h"

namespace platform::ui {
class Image;
}

namespace dressup {

class RoleItem : public platform::Behaviour {
 public:
  // Frame sprite names of an animated item: Restar gives id, id_1 ..
  // id_(n-1); Yoyo adds the way back down to id (2n - 1 names).
  static std::vector<std::string> FrameNames(int id, foundation::AnimType type, int numFrames);

  const foundation::DressJsonObject& m_table() const { return m_table_; }
  // Switching the item of a reused part restarts the animation for it.
  void SetTable(const foundation::DressJsonObject& record);
  platform::ui::Image* image() const { return image_; }
  const std::vector<std::string>& frameStrArr() const { return frameStrArr_; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void StartAnimation();
  platform::Routine Play(float frameTime, float delay, int loops);

  foundation::DressJsonObject m_table_;
  platform::ui::Image* image_ = nullptr;
  std::vector<std::string> frameStrArr_;
  std::size_t frameIndex_ = 0;
  platform::RoutineHandle animation_;
  bool started_ = false;
};

}  // namespace dressup
