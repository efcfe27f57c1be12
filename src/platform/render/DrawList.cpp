#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

// Compared as bytes, so there must be no padding.
static_assert(sizeof(Vertex) == 5 * 4);

namespace {

bool SameBatch(const DrawBatch& a, const DrawBatch& b) {
  return a.page == b.page && a.clipped == b.clipped && (!a.clipped || SDL_RectEquals(&a.clip, &b.clip)) &&
         a.firstVertex == b.firstVertex && a.vertexCount == b.vertexCount && a.firstIndex == b.firstIndex &&
         a.indexCount == b.indexCount;
}

template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

bool SameDrawing(const DrawList& a, const DrawList& b) {
  if (a.screenWidth != b.screenWidth || a.screenHeight != b.screenHeight || a.batches.size() != b.batches.size())
    return false;
  for (std::size_t i = 0; i < a.batches.size(); ++i)
    if (!SameBatch(a.batches[i], b.batches[i])) return false;
  return SameBytes(a.vertices, b.vertices) && SameBytes(a.indices, b.indices);
}

namespace {

struct Box {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  void Add(Vec2 p) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  void Add(const Box& b) {
    if (b.x0 > b.x1 || b.y0 > b.y1) return;
    Add(Vec2{b.x0, b.y0});
    Add(Vec2{b.x1, b.y1});
  }
};

// The triangle's box, cut to the batch's clip.
Box TriangleBox(const DrawList& list, const DrawBatch& batch, const int* corner) {
  Box box;
  for (int k = 0; k < 3; ++k) box.Add(list.vertices[std::size_t(batch.firstVertex + corner[k])].position);
  if (batch.clipped) {
    box.x0 = std::max(box.x0, float(batch.clip.x)), box.y0 = std::max(box.y0, float(batch.clip.y));
    box.x1 = std::min(box.x1, float(batch.clip.x + batch.clip.w));
    box.y1 = std::min(box.y1, float(batch.clip.y + batch.clip.h));
  }
  return box;
}

}  // namespace

std::optional<SDL_Rect> ChangedArea(const DrawList& now, const DrawList& before) {
  if (now.screenWidth != before.screenWidth || now.screenHeight != before.screenHeight ||
      now.batches.size() != before.batches.size() || now.vertices.size() != before.vertices.size() ||
      !SameBytes(now.indices, before.indices))
    return std::nullopt;
  Box changed;
  for (std::size_t b = 0; b < now.batches.size(); ++b) {
    const DrawBatch& batch = now.batches[b];
    if (!SameBatch(batch, before.batches[b])) return std::nullopt;
    for (int i = 0; i + 2 < batch.indexCount; i += 3) {
      const int* corner = &now.indices[std::size_t(batch.firstIndex + i)];
      bool moved = false;
      for (int k = 0; k < 3 && !moved; ++k) {
        const std::size_t v = std::size_t(batch.firstVertex + corner[k]);
        moved = std::memcmp(&now.vertices[v], &before.vertices[v], sizeof(Vertex)) != 0;
      }
      if (!moved) continue;
      changed.Add(TriangleBox(now, batch, corner));
      changed.Add(TriangleBox(before, before.batches[b], corner));
    }
  }
  if (changed.x0 > changed.x1 || changed.y0 > changed.y1) return SDL_Rect{0, 0, 0, 0};
  const int x0 = std::max(0, int(std::floor(changed.x0)) - 1), y0 = std::max(0, int(std::floor(changed.y0)) - 1);
  const int x1 = std::min(now.screenWidth, int(std::ceil(changed.x1)) + 1);
  const int y1 = std::min(now.screenHeight, int(std::ceil(changed.y1)) + 1);
  if (x1 <= x0 || y1 <= y0) return SDL_Rect{0, 0, 0, 0};
  return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace platform
