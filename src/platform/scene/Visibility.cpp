#include "platform/scene/Visibility.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Node.h"

namespace platform {

namespace {

// A scale or turn about the box's centre stays inside a square this much
// wider than its diagonal: a pulse, a wiggle, a shake.
constexpr float kTurnReach = 1.25f;

ScreenBox Reach(const ScreenBox& b) {
  const float cx = (b.x0 + b.x1) * 0.5f, cy = (b.y0 + b.y1) * 0.5f;
  const float half = std::hypot(b.x1 - b.x0, b.y1 - b.y0) * 0.5f * kTurnReach;
  return {cx - half, cy - half, cx + half, cy + half};
}

}  // namespace

void Visibility::BeginPicture(float width, float height) {
  ++picture_;
  if (picture_ == 0) picture_ = 1;  // 0 means never drawn
  screen_ = {0, 0, width, height};
  coverCount_ = 0;
}

void Visibility::AddCover(const ScreenBox& box, std::uint32_t firstVertex) {
  const float area = (box.x1 - box.x0) * (box.y1 - box.y0);
  int at = coverCount_;
  if (coverCount_ == kCovers) {
    at = 0;
    for (int i = 1; i < kCovers; ++i)
      if (covers_[i].area < covers_[at].area) at = i;
    if (covers_[at].area >= area) return;
  } else {
    ++coverCount_;
  }
  covers_[at] = {box, firstVertex, area};
}

void Visibility::Mark(Node& node, std::uint32_t drawnUpTo, const ScreenBox& box, bool fadedAbove) const {
  node.visibilityMark_ = {picture_, drawnUpTo, box, fadedAbove};
}

bool Visibility::Hidden(const Node& node, Change change) const {
  if (!node.activeInHierarchy()) return true;
  const VisibilityMark& mark = node.visibilityMark_;
  if (picture_ == 0 || mark.picture != picture_) return false;
  if (mark.fadedAbove) return true;
  const ScreenBox reach = change == Change::Turn ? Reach(mark.box) : mark.box;
  if (change != Change::Place && !screen_.Meets(reach)) return true;
  for (int i = 0; i < coverCount_; ++i) {
    const Cover& cover = covers_[i];
    if (cover.firstVertex < mark.drawnUpTo) continue;  // drawn before it, or part of it
    if (change == Change::Place ? cover.box.Contains(screen_) : cover.box.Contains(reach)) return true;
  }
  return false;
}

}  // namespace platform
