/*
 * Builds an item's list of frame names once at start, then drives one endless tween whose value is
 * the time within a cycle of playing and pause. Each update turns that time into a frame index,
 * and the sprite is swapped only when the index changes.
 */
#include "foundation/loading/LayerAnimation.h"

#include "foundation/loading/Assets.h"
#include "platform/Engine.h"
#include "platform/tween/TweenManager.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"

namespace foundation {

std::vector<std::string> LayerAnimation::FrameNames(int id, AnimType type, int numFrames) {
  const std::string base = std::to_string(id);
  auto name = [&](int k) { return k == 0 ? base : base + "_" + std::to_string(k); };
  std::vector<std::string> names;
  for (int k = 0; k < numFrames; ++k) names.push_back(name(k));
  if (type == AnimType::Yoyo && numFrames > 1) {
    // The way back starts below the top frame so that it is not shown twice running: id 7 with 4
    // frames goes 7, 7_1, 7_2, 7_3, then 7_2, 7_1, 7.
    for (int k = numFrames - 2; k >= 1; --k) names.push_back(name(k));
    names.push_back(base);
  }
  return names;
}

void LayerAnimation::Start() {
  image_ = node().Get<platform::ui::Image>();
  if (m_table.aminType == AnimType::None) return;
  frameStrArr_ = FrameNames(m_table.ID, m_table.aminType, m_table.num_frames);
  const int count = static_cast<int>(frameStrArr_.size());
  const float frameTime = m_table.tim_frames;
  const int passes = m_table.loop_Sum;
  // Two passes of 3 frames at 0.1 s play for 0.6 s; at 0.45 s the callback gets step 4, and 4 % 3
  // shows frame 1.
  const float playing = static_cast<float>(passes) * static_cast<float>(count) * frameTime;
  const float cycle = playing + m_table.tim_Delay;
  platform::Engine* engine = node().scene().engine();
  // The callback divides by frameTime and takes a remainder by count, so neither may be zero.
  if (!engine || count == 0 || passes <= 0 || frameTime <= 0 || !(cycle > 0)) return;
  Show(0);
  // A decoration: it steps at the decoration rate, rests when nobody plays,
  // and waits while nobody can see it. The last frame holds through the pause.
  animation_ = engine->tweens()
                   .Value(node(), 0, cycle, cycle,
                          [this, count, frameTime, playing](float t) {
                            // A hair of slack: a frame due exactly now is shown now.
                            Show(t < playing ? static_cast<int>(t / frameTime + 1e-4f) % count : count - 1);
                          })
                   .SetEase(platform::tween::Ease::Linear)
                   .SetLoops(-1)
                   .SetDecorative();
}

void LayerAnimation::Show(int frame) {
  if (frame == shown_) return;
  // Noted even if the sprite turns out missing: the old picture then stays, and the look-up is not
  // repeated on every update of this frame.
  shown_ = frame;
  platform::Sprite sprite = ItemSprite(frameStrArr_[static_cast<std::size_t>(frame)]);
  if (image_ && sprite.valid()) image_->SetSprite(std::move(sprite));
}

// The tween's callback holds a plain pointer to this component, so it must not outlive it.
void LayerAnimation::OnDestroy() { animation_.Kill(); }

}  // namespace foundation
