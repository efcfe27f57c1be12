#pragma once
// Plays an animated dress item's frames on the image of its own node, forever
// and only while the node lives: the item's frames one after another, its
// passes repeated, then its pause. The dress-up doll and the placed room doll
// both animate their layers this way.
#include <string>
#include <vector>

#include "foundation/tables/DressJsonObject.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace platform::ui {
class Image;
}

namespace foundation {

class LayerAnimation : public platform::Behaviour {
 public:
  // Frame sprite names of an animated item: Restar gives id, id_1 ..
  // id_(n-1); Yoyo adds the way back down to id (2n - 1 names).
  static std::vector<std::string> FrameNames(int id, AnimType type, int numFrames);

  // The item to play; set before the node's first frame.
  DressJsonObject m_table;

  const std::vector<std::string>& frameStrArr() const { return frameStrArr_; }

  void Start() override;
  void OnDestroy() override;

 private:
  void Show(int frame);

  platform::ui::Image* image_ = nullptr;
  std::vector<std::string> frameStrArr_;
  int shown_ = -1;
  platform::tween::Tween animation_;
};

}  // namespace foundation
