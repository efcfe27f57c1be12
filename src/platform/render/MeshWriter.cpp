/*
 * Builds a draw list's triangles, one graphic per Begin and End pair. Begin notes where the
 * graphic starts and opens a batch unless the last one can take it. Quad and Fan append to the
 * list's vectors, and End transforms what they added, then either extends the batch's counts or
 * cuts the list back to the noted starts. Begin has to come first, because the other steps use the
 * last batch and those starts.
 */
#include "platform/render/MeshWriter.h"

#include <algorithm>
#include <cmath>

namespace platform {

void MeshWriter::Begin(TexturePage* page, const ClipRect& clip, SDL_Color color) {
  clip_ = clip;
  color_ = color;
  firstVertex_ = static_cast<int>(list_.vertices.size());
  firstIndex_ = static_cast<int>(list_.indices.size());
  auto& batches = list_.batches;
  // Rectangles are compared only when clipping is on, so two unclipped graphics join whatever
  // their rectangles hold.
  newBatch_ = batches.empty() || batches.back().page != page || batches.back().clipped != clip.on ||
              (clip.on && !SDL_RectEquals(&batches.back().clip, &clip.rect));
  if (newBatch_) {
    DrawBatch batch;
    batch.page = page;
    batch.clipped = clip.on;
    batch.clip = clip.rect;
    batch.firstVertex = firstVertex_;
    batch.firstIndex = firstIndex_;
    batches.push_back(batch);
  }
}

void MeshWriter::Quad(const Rect& a, const UvRect& uv) {
  // Indices count from the batch's first vertex, because SdlBackend hands SDL a pointer to that
  // vertex. With a batch starting at 100 and 108 vertices in the list, base is 8 and the quad uses
  // 8 to 11.
  int base = static_cast<int>(list_.vertices.size()) - list_.batches.back().firstVertex;
  list_.vertices.push_back({{a.x, a.y}, color_, {uv.u0, uv.v1}});
  list_.vertices.push_back({{a.x, a.y + a.h}, color_, {uv.u0, uv.v0}});
  list_.vertices.push_back({{a.x + a.w, a.y + a.h}, color_, {uv.u1, uv.v0}});
  list_.vertices.push_back({{a.x + a.w, a.y}, color_, {uv.u1, uv.v1}});
  for (int i : {0, 1, 2, 0, 2, 3}) list_.indices.push_back(base + i);
}

void MeshWriter::Fan(Vec2 centre, std::span<const Vec2> rim, const Rect& area, const UvRect& uv) {
  if (rim.size() < 2) return;
  auto uvAt = [&](Vec2 p) {
    float tx = area.w != 0 ? (p.x - area.x) / area.w : 0;
    float ty = area.h != 0 ? (p.y - area.y) / area.h : 0;
    return Vec2{Lerp(uv.u0, uv.u1, tx), Lerp(uv.v1, uv.v0, ty)};
  };
  int base = static_cast<int>(list_.vertices.size()) - list_.batches.back().firstVertex;
  list_.vertices.push_back({centre, color_, uvAt(centre)});
  for (Vec2 p : rim) list_.vertices.push_back({p, color_, uvAt(p)});
  // Four rim points give three triangles. The last point is not joined to the first, so a closed
  // shape needs its first rim point repeated at the end.
  for (int i = 1; i + 1 <= static_cast<int>(rim.size()); ++i) {
    list_.indices.push_back(base);
    list_.indices.push_back(base + i);
    list_.indices.push_back(base + i + 1);
  }
}

std::span<Vertex> MeshWriter::vertices() {
  return std::span<Vertex>(list_.vertices).subspan(static_cast<std::size_t>(firstVertex_));
}

bool MeshWriter::End(const Affine& toWorld, float screenHeight, bool snapToPixel) {
  auto& vertices = list_.vertices;
  const int count = static_cast<int>(vertices.size()) - firstVertex_;
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (int i = firstVertex_; i < firstVertex_ + count; ++i) {
    Vec2 w = toWorld.Apply(vertices[i].position);
    vertices[i].position = {w.x, screenHeight - w.y};
  }
  // One shift for all vertices keeps the shape: a first vertex at x 10.3 moves everything by -0.3.
  // This comes before the bounds are taken, so the clip test sees final positions.
  if (snapToPixel && count > 0) {
    Vec2 p = vertices[firstVertex_].position;
    Vec2 shift{std::round(p.x) - p.x, std::round(p.y) - p.y};
    for (int i = firstVertex_; i < firstVertex_ + count; ++i) vertices[i].position += shift;
  }
  for (int i = firstVertex_; i < firstVertex_ + count; ++i) {
    Vec2 p = vertices[i].position;
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  const SDL_Rect& c = clip_.rect;
  bool outside = count == 0 || x1 <= x0 || y1 <= y0 || x1 <= c.x || x0 >= c.x + c.w || y1 <= c.y || y0 >= c.y + c.h;
  DrawBatch& batch = list_.batches.back();
  if (outside) {
    vertices.resize(firstVertex_);
    list_.indices.resize(firstIndex_);
    // A joined batch still holds earlier graphics and stays; its counts have not been touched yet,
    // so cutting the vectors is enough.
    if (newBatch_) list_.batches.pop_back();
    return false;
  }
  batch.vertexCount = static_cast<int>(vertices.size()) - batch.firstVertex;
  batch.indexCount = static_cast<int>(list_.indices.size()) - batch.firstIndex;
  return true;
}

}  // namespace platform
