#include "platform/render/DrawList.h"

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

}  // namespace platform
