#pragma once
// Appends one graphic at a time to a draw list: the graphic's triangles are
// made in its node's own space, then End moves them to the screen, joins
// them to the last batch when texture and clip match, and drops them when
// they fall outside the clip or cover no area.
#include <SDL_rect.h>

#include <span>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace platform {

// A rectangle of texture coordinates: u0, v0 at the top-left, v down.
struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// Screen pixels a subtree may draw into; rect is the whole screen when
// nothing clips.
struct ClipRect {
  bool on = false;
  SDL_Rect rect{};
};

class MeshWriter {
 public:
  explicit MeshWriter(DrawList& list) : list_(list) {}

  void Begin(TexturePage* page, const ClipRect& clip, SDL_Color color);
  // An axis-aligned rectangle; area's bottom-left gets (u0, v1).
  void Quad(const Rect& area, const UvRect& uv);
  // A triangle fan from centre through the rim points, with texture
  // coordinates mapped linearly from area to uv.
  void Fan(Vec2 centre, std::span<const Vec2> rim, const Rect& area, const UvRect& uv);
  // The current graphic's vertices, still in the node's space.
  std::span<Vertex> vertices();
  // snapToPixel moves the graphic so its first vertex sits on a whole pixel
  // (sharp text). False when the graphic was dropped.
  bool End(const Affine& toWorld, float screenHeight, bool snapToPixel);
  // Where the current graphic starts in the list.
  int firstVertex() const { return firstVertex_; }
  int firstIndex() const { return firstIndex_; }

 private:
  DrawList& list_;
  ClipRect clip_;
  SDL_Color color_{};
  int firstVertex_ = 0, firstIndex_ = 0;
  bool newBatch_ = false;
};

}  // namespace platform
