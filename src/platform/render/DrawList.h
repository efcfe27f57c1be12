#pragma once
// What one frame draws, in order: vertices in screen pixels and batches of
// triangles that share a texture and a clip rectangle, each batch one
// geometry call for the back end. The builder refills it every frame
// without giving memory back, so a warm frame allocates nothing.
#include <SDL_rect.h>

#include <optional>
#include <vector>

#include "platform/render/Vertex.h"

namespace platform {

class TexturePage;

struct DrawBatch {
  TexturePage* page = nullptr;  // null draws plain colour
  bool clipped = false;
  SDL_Rect clip{};              // screen pixels, y down; only when clipped
  int firstVertex = 0, vertexCount = 0;
  int firstIndex = 0, indexCount = 0;  // indices count from firstVertex
};

class DrawList {
 public:
  void Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
  }

  // The target's size in pixels.
  int screenWidth = 0, screenHeight = 0;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<DrawBatch> batches;
};

// True when both lists draw the same picture from the same pages: the same
// bytes in the same batches.
bool SameDrawing(const DrawList& a, const DrawList& b);

// Where one picture differs from the one before, in a few screen rectangles.
inline constexpr int kMaxChangedAreas = 4;
struct ChangedAreas {
  int count = 0;  // none when nothing differs
  SDL_Rect rects[kMaxChangedAreas]{};
};

// Compares batch by batch: a triangle with a changed corner counts where it
// was and where it is; a batch that draws other triangles, or from another
// page or clip, counts whole, old and new. Inside each batch's clip, with a
// pixel of margin for filtering; near or overlapping changes share one
// rectangle. Nullopt when the lists have different batch counts or screens.
std::optional<ChangedAreas> FindChanges(const DrawList& now, const DrawList& before);

}  // namespace platform
