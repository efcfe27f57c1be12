#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

// Compared as bytes, so there must be no padding.
static_assert(sizeof(Vertex) == 5 * 4);

namespace {

// The clip rectangle is compared only for clipped batches, so a leftover value in an unclipped one
// does not count as a difference.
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

void DrawList::AddCover(const ScreenBox& box, int firstVertex) {
  auto area = [](const ScreenBox& b) { return (b.x1 - b.x0) * (b.y1 - b.y0); };
  int at = coverCount;
  if (coverCount == kMaxCovers) {
    at = 0;
    for (int i = 1; i < kMaxCovers; ++i)
      if (area(covers[i].box) < area(covers[at].box)) at = i;
    if (area(covers[at].box) >= area(box)) return;
  } else {
    ++coverCount;
  }
  // A pixel inside the edge: filtering may blend the cover's border.
  covers[at] = {{box.x0 + 1, box.y0 + 1, box.x1 - 1, box.y1 - 1}, firstVertex};
}

bool DrawList::Covered(const ScreenBox& box, int end) const {
  for (int i = 0; i < coverCount; ++i)
    if (covers[i].firstVertex >= end && covers[i].box.Contains(box)) return true;
  return false;
}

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
  bool empty() const { return x0 >= x1 || y0 >= y1; }
  float area() const { return empty() ? 0 : (x1 - x0) * (y1 - y0); }
  void Add(Vec2 p) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  void Add(const Box& b) {
    if (b.empty()) return;
    Add(Vec2{b.x0, b.y0});
    Add(Vec2{b.x1, b.y1});
  }
  // Whether drawing both as one rectangle costs less than as two: each
  // rectangle draws every batch again, and overlapping ones draw their
  // overlap twice, which is still right as each is drawn whole.
  bool CheaperJoined(const Box& b) const {
    Box joined = *this;
    joined.Add(b);
    return joined.area() <= area() + b.area() + kRectangleCost;
  }
  // What one more rectangle costs, in pixels drawn.
  static constexpr float kRectangleCost = 48 * 48;
};

// Up to kMaxChangedAreas boxes: a box joins one it is cheaper joined with,
// else takes a free place, else joins the one it grows least.
class Boxes {
 public:
  void Add(const Box& box) {
    if (box.empty()) return;
    for (int i = 0; i < count_; ++i) {
      if (!boxes_[i].CheaperJoined(box)) continue;
      boxes_[i].Add(box);
      Absorb(i);
      return;
    }
    if (count_ < kMaxChangedAreas) {
      boxes_[count_++] = box;
      return;
    }
    int best = 0;
    float bestGrowth = 0;
    for (int i = 0; i < count_; ++i) {
      Box grown = boxes_[i];
      grown.Add(box);
      const float growth = grown.area() - boxes_[i].area();
      if (i == 0 || growth < bestGrowth) best = i, bestGrowth = growth;
    }
    boxes_[best].Add(box);
    Absorb(best);
  }
  int count() const { return count_; }
  const Box& operator[](int i) const { return boxes_[i]; }

 private:
  // After box i grew: the others now cheaper joined with it join it.
  void Absorb(int i) {
    for (bool merged = true; merged;) {
      merged = false;
      for (int j = 0; j < count_; ++j) {
        if (j == i || !boxes_[i].CheaperJoined(boxes_[j])) continue;
        boxes_[i].Add(boxes_[j]);
        boxes_[j] = boxes_[--count_];
        if (i == count_) i = j;
        merged = true;
        break;
      }
    }
  }

  Box boxes_[kMaxChangedAreas];
  int count_ = 0;
};

// The box of some of a batch's vertices, cut to the batch's clip.
Box VertexBox(const DrawList& list, const DrawBatch& batch, const int* corner, int count) {
  Box box;
  for (int k = 0; k < count; ++k) box.Add(list.vertices[std::size_t(batch.firstVertex + (corner ? corner[k] : k))].position);
  if (batch.clipped) {
    // Vertices wholly outside the clip leave the box inside out, hence empty, and both Add methods
    // ignore it.
    box.x0 = std::max(box.x0, float(batch.clip.x)), box.y0 = std::max(box.y0, float(batch.clip.y));
    box.x1 = std::min(box.x1, float(batch.clip.x + batch.clip.w));
    box.y1 = std::min(box.y1, float(batch.clip.y + batch.clip.h));
  }
  return box;
}

// Adds the parts of the box on screen that no cover of `list` from the
// `from`th on, drawn after vertex `end`, hides: up to four around a cover.
void AddUncovered(const DrawList& list, int end, Box box, int from, Boxes& out) {
  box.x0 = std::max(box.x0, 0.0f), box.y0 = std::max(box.y0, 0.0f);
  box.x1 = std::min(box.x1, float(list.screenWidth)), box.y1 = std::min(box.y1, float(list.screenHeight));
  if (box.empty()) return;
  for (int i = from; i < list.coverCount; ++i) {
    if (list.covers[i].firstVertex < end) continue;
    const ScreenBox& c = list.covers[i].box;
    const Box hidden{c.x0, c.y0, c.x1, c.y1};
    if (hidden.x0 >= box.x1 || box.x0 >= hidden.x1 || hidden.y0 >= box.y1 || box.y0 >= hidden.y1) continue;
    const float y0 = std::max(box.y0, hidden.y0), y1 = std::min(box.y1, hidden.y1);
    AddUncovered(list, end, {box.x0, box.y0, box.x1, hidden.y0}, i + 1, out);
    AddUncovered(list, end, {box.x0, hidden.y1, box.x1, box.y1}, i + 1, out);
    AddUncovered(list, end, {box.x0, y0, hidden.x0, y1}, i + 1, out);
    AddUncovered(list, end, {hidden.x1, y0, box.x1, y1}, i + 1, out);
    return;
  }
  out.Add(box);
}

// Whether the batch draws other triangles, from another page or clip: then
// all of it counts as changed.
bool Redrawn(const DrawList& now, const DrawBatch& n, const DrawList& before, const DrawBatch& o) {
  if (n.page != o.page || n.clipped != o.clipped || (n.clipped && !SDL_RectEquals(&n.clip, &o.clip)) ||
      n.vertexCount != o.vertexCount || n.indexCount != o.indexCount)
    return true;
  // Indices count from each batch's own first vertex, so a batch that merely slid along the list
  // still compares equal.
  return n.indexCount > 0 && std::memcmp(&now.indices[std::size_t(n.firstIndex)], &before.indices[std::size_t(o.firstIndex)],
                                         std::size_t(n.indexCount) * sizeof(int)) != 0;
}

}  // namespace

std::optional<ChangedAreas> FindChanges(const DrawList& now, const DrawList& before) {
  if (now.screenWidth != before.screenWidth || now.screenHeight != before.screenHeight ||
      now.batches.size() != before.batches.size())
    return std::nullopt;
  Boxes changed;
  for (std::size_t b = 0; b < now.batches.size(); ++b) {
    const DrawBatch& n = now.batches[b];
    const DrawBatch& o = before.batches[b];
    const int end = n.firstVertex + n.vertexCount;
    if (Redrawn(now, n, before, o)) {
      Box both = VertexBox(now, n, nullptr, n.vertexCount);
      both.Add(VertexBox(before, o, nullptr, o.vertexCount));
      AddUncovered(now, end, both, 0, changed);
      continue;
    }
    for (int i = 0; i + 2 < n.indexCount; i += 3) {
      const int* corner = &now.indices[std::size_t(n.firstIndex + i)];
      bool moved = false;
      for (int k = 0; k < 3 && !moved; ++k)
        moved = std::memcmp(&now.vertices[std::size_t(n.firstVertex + corner[k])],
                            &before.vertices[std::size_t(o.firstVertex + corner[k])], sizeof(Vertex)) != 0;
      if (!moved) continue;
      Box both = VertexBox(now, n, corner, 3);
      both.Add(VertexBox(before, o, corner, 3));
      AddUncovered(now, end, both, 0, changed);
    }
  }
  ChangedAreas areas;
  for (int i = 0; i < changed.count(); ++i) {
    const Box& box = changed[i];
    const int x0 = std::max(0, int(std::floor(box.x0)) - 1), y0 = std::max(0, int(std::floor(box.y0)) - 1);
    const int x1 = std::min(now.screenWidth, int(std::ceil(box.x1)) + 1);
    const int y1 = std::min(now.screenHeight, int(std::ceil(box.y1)) + 1);
    if (x1 > x0 && y1 > y0) areas.rects[areas.count++] = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
  }
  return areas;
}

}  // namespace platform
