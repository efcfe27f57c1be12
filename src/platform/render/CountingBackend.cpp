/*
 * Measures a DrawList instead of drawing it. Each Submit starts its statistics afresh, walks the
 * batches in order and adds up the area of every triangle inside the screen and the batch's clip.
 * Overlapping triangles each count in full, so pixels can exceed screenPixels.
 */
#include "platform/render/CountingBackend.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Sprite.h"
#include "platform/render/DrawList.h"

namespace platform {

namespace {

// The area of a triangle cut to a rectangle (Sutherland-Hodgman against each
// edge, then the shoelace formula).
double ClippedArea(Vec2 a, Vec2 b, Vec2 c, float left, float top, float right, float bottom) {
  // Each of the four cuts adds at most one corner to a convex shape, so a triangle grows to seven
  // at most.
  Vec2 in[9] = {a, b, c}, out[9];
  int n = 3;
  auto cut = [&](auto inside, auto cross) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
      Vec2 p = in[i], q = in[(i + 1) % n];
      bool pIn = inside(p), qIn = inside(q);
      if (pIn) out[m++] = p;
      // An edge that crosses the border adds the crossing point. Cutting (0,0), (4,0), (0,4) at
      // right = 2 leaves (0,0), (2,0), (2,2), (0,4), an area of 6. As the ends lie on different
      // sides, the divisor in cross is not zero.
      if (pIn != qIn) out[m++] = cross(p, q);
    }
    std::copy(out, out + m, in);
    n = m;
  };
  auto atX = [](float x) {
    return [x](Vec2 p, Vec2 q) { return Vec2{x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x)}; };
  };
  auto atY = [](float y) {
    return [y](Vec2 p, Vec2 q) { return Vec2{p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y}; };
  };
  cut([=](Vec2 p) { return p.x >= left; }, atX(left));
  cut([=](Vec2 p) { return p.x <= right; }, atX(right));
  cut([=](Vec2 p) { return p.y >= top; }, atY(top));
  cut([=](Vec2 p) { return p.y <= bottom; }, atY(bottom));
  double twice = 0;
  for (int i = 0; i < n; ++i) {
    Vec2 p = in[i], q = in[(i + 1) % n];
    twice += double(p.x) * q.y - double(q.x) * p.y;
  }
  // The sign depends only on the winding, so either order of corners counts alike.
  return std::abs(twice) / 2;
}

}  // namespace

bool CountingBackend::Prepare(const std::shared_ptr<TexturePage>& page) { return !page->failed(); }

void CountingBackend::Submit(const DrawList& list) {
  stats_ = {};
  stats_.screenPixels = double(list.screenWidth) * list.screenHeight;
  const TexturePage* bound = nullptr;
  for (const DrawBatch& batch : list.batches) {
    ++stats_.drawCalls;
    stats_.vertices += batch.vertexCount;
    // A batch without a page is no switch itself but resets bound, so page A, none, then A again
    // counts two.
    if (batch.page && batch.page != bound) ++stats_.textureSwitches;
    bound = batch.page;
    float left = 0, top = 0, right = float(list.screenWidth), bottom = float(list.screenHeight);
    if (batch.clipped) {
      left = std::max(left, float(batch.clip.x)), top = std::max(top, float(batch.clip.y));
      right = std::min(right, float(batch.clip.x + batch.clip.w));
      bottom = std::min(bottom, float(batch.clip.y + batch.clip.h));
    }
    // Indices count from the batch's first vertex, not from the start of the list.
    const Vertex* v = list.vertices.data() + batch.firstVertex;
    const int* index = list.indices.data() + batch.firstIndex;
    for (int i = 0; i + 2 < batch.indexCount; i += 3)
      stats_.pixels += ClippedArea(v[index[i]].position, v[index[i + 1]].position, v[index[i + 2]].position, left,
                                   top, right, bottom);
  }
}

}  // namespace platform
