/*
 * Holds one item's record and runs its frame animation as a routine on the part's node. SetTable
 * before Start only stores the record; Start then begins the animation, and later SetTable calls
 * restart it.
 */
#include "dressup/RoleItem.h"

#include "foundation/loading/Assets.h"
#include "foundation/loading/LayerAnimation.h"
#include "dressup/DressData.h"
#include "platform/Engine.h"
#include "platform/routine/Wait.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"

namespace dressup {

std::vector<std::string> RoleItem::FrameNames(int id, foundation::AnimType type, int numFrames) {
  return foundation::LayerAnimation::FrameNames(id, type, numFrames);
}

void RoleItem::Awake() { image_ = node().Get<platform::ui::Image>(); }

void RoleItem::Start() {
  started_ = true;
  StartAnimation();
}

void RoleItem::SetTable(const foundation::DressJsonObject& record) {
  m_table_ = record;
  if (started_) StartAnimation();
}

void RoleItem::StartAnimation() {
  // The old routine has to stop before the frame list it indexes is cleared. Items without
  // animation keep the picture they were given.
  animation_.Stop();
  frameStrArr_.clear();
  if (m_table_.aminType == foundation::AnimType::None) return;
  frameStrArr_ = FrameNames(m_table_.ID, m_table_.aminType, m_table_.num_frames);
  frameIndex_ = 0;
  if (auto* engine = node().scene().engine())
    animation_ = engine->routines().Start(node(), Play(m_table_.tim_frames, m_table_.tim_Delay, m_table_.loop_Sum));
}

// With 3 frames of 0.1 s, 2 loops and a delay of 1 s, it plays for 0.6 s, rests 1 s on the last
// picture shown, and repeats.
platform::Routine RoleItem::Play(float frameTime, float delay, int loops) {
  for (;;) {
    for (int pass = 0; pass < loops; ++pass) {
      for (frameIndex_ = 0; frameIndex_ < frameStrArr_.size(); ++frameIndex_) {
        platform::Sprite frame = foundation::ItemSprite(frameStrArr_[frameIndex_]);
        if (image_ && frame.valid()) image_->SetSprite(std::move(frame));
        co_await platform::Seconds(frameTime);
      }
    }
    co_await platform::Seconds(delay);
  }
}

void RoleItem::OnDestroy() {
  animation_.Stop();
  auto& parts = DressData::Instance().RoleItemDict;
  auto it = parts.find(m_table_.ID);
  // A newer part may already be indexed under the same id, so only an entry pointing here is
  // erased.
  if (it != parts.end() && it->second == this) parts.erase(it);
}

}  // namespace dressup
