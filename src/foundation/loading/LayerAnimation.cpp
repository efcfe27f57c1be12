/*
 * Turns an item's id and frame count into a list of picture names, then steps through that list in
 * a routine hosted on the node. Start builds the list before it starts Play, which reads it on
 * each pass.
 */
#include "foundation/loading/LayerAnimation.h"

#include "foundation/loading/Assets.h"
#include "platform/Engine.h"
#include "platform/routine/Wait.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"

namespace foundation {

std::vector<std::string> LayerAnimation::FrameNames(int id, AnimType type, int numFrames) {
  const std::string base = std::to_string(id);
  auto name = [&](int k) { return k == 0 ? base : base + "_" + std::to_string(k); };
  std::vector<std::string> names;
  for (int k = 0; k < numFrames; ++k) names.push_back(name(k));
  // Id 7 with 3 frames gives 7, 7_1, 7_2 and then 7_1, 7 on the way back. A single frame has no
  // way back and stays one name.
  if (type == AnimType::Yoyo && numFrames > 1) {
    for (int k = numFrames - 2; k >= 1; --k) names.push_back(name(k));
    names.push_back(base);
  }
  return names;
}

void LayerAnimation::Start() {
  image_ = node().Get<platform::ui::Image>();
  // An item without animation keeps an empty frame list and starts no routine.
  if (m_table.aminType == AnimType::None) return;
  frameStrArr_ = FrameNames(m_table.ID, m_table.aminType, m_table.num_frames);
  if (auto* engine = node().scene().engine())
    animation_ = engine->routines().Start(node(), Play(m_table.tim_frames, m_table.tim_Delay, m_table.loop_Sum));
}

platform::Routine LayerAnimation::Play(float frameTime, float delay, int loops) {
  for (;;) {
    for (int pass = 0; pass < loops; ++pass) {
      for (const std::string& name : frameStrArr_) {
        platform::Sprite frame = ItemSprite(name);
        // A missing picture leaves the previous one showing but still takes its frame time, so the
        // rhythm holds.
        if (image_ && frame.valid()) image_->SetSprite(std::move(frame));
        co_await platform::Seconds(frameTime);
      }
    }
    co_await platform::Seconds(delay);
  }
}

void LayerAnimation::OnDestroy() { animation_.Stop(); }

}  // namespace foundation
