#pragma once
// What one frame draws, in order: vertices in screen pixels and batches of
// triangles that share a texture and a clip rectangle, each batch one
// geometry call for the back end. The builder refills it every frame
// without giving memory back, so a warm frame allocates nothing.
#include <SDL_rect.h>

#include <optional>
#include <vector>

#include "platform/render/Vertex.h"
#include "platform/scene/Visibility.h"

namespace platform {

class TexturePage;

struct DrawBatch {
  TexturePage* page = nullptr;  // null draws plain colour
  bool clipped = false;
  SDL_Rect clip{};              // screen pixels, y down; only when clipped
  int firstVertex = 0, vertexCount = 0;
  int firstIndex = 0, indexCount = 0;  // indices count from firstVertex
};

// An opaque rectangle of the picture: what is drawn inside it before
// `firstVertex` never shows.
struct DrawCover {
  ScreenBox box;
  int firstVertex = 0;
};
inline constexpr int kMaxCovers = 6;

class DrawList {
 public:
  void Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    coverCount = 0;
  }
  // Keeps the kMaxCovers largest, each a pixel inside its edge.
  void AddCover(const ScreenBox& box, int firstVertex);
  // Whether a later cover hides all of a box drawn before vertex `end`.
  bool Covered(const ScreenBox& box, int end) const;

  // The target's size in pixels.
  int screenWidth = 0, screenHeight = 0;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<DrawBatch> batches;
  DrawCover covers[kMaxCovers];
  int coverCount = 0;
};

// True when both lists draw the same picture from the same pages: the same
// bytes in the same batches.
bool SameDrawing(const DrawList& a, const DrawList& b);

// Where one picture differs from the one before, in a few screen rectangles.
inline constexpr int kMaxChangedAreas = 8;
struct ChangedAreas {
  int count = 0;  // none when nothing differs
  SDL_Rect rects[kMaxChangedAreas]{};
};

// Compares batch by batch: a triangle with a changed corner counts where it
// was and where it is; a batch that draws other triangles, or from another
// page or clip, counts whole, old and new. Only inside each batch's clip and
// outside what a later cover of `now` hides, with a pixel of margin for
// filtering; changes share a rectangle where one costs less than two.
// Nullopt when the lists have different batch counts or screens.
std::optional<ChangedAreas> FindChanges(const DrawList& now, const DrawList& before);

}  // namespace platform
