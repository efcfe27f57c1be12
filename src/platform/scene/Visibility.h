#pragma once
// What the last drawn picture showed of the scene, so that work which only
// changes how a node looks can be skipped while nobody could see it. The
// draw-list builder records it; tweens ask it. Without a drawn picture
// (headless) only inactive nodes count as hidden.
#include <cstdint>

namespace platform {

class Node;

// A box of screen pixels, y down.
struct ScreenBox {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Contains(const ScreenBox& b) const { return x0 <= b.x0 && y0 <= b.y0 && b.x1 <= x1 && b.y1 <= y1; }
  bool Meets(const ScreenBox& b) const { return b.x0 < x1 && x0 < b.x1 && b.y0 < y1 && y0 < b.y1; }
};

// Where a node stood in one picture, kept on the node.
struct VisibilityMark {
  std::uint32_t picture = 0;  // 0: never drawn
  // Vertices of the picture drawn before the node's subtree was done.
  std::uint32_t drawnUpTo = 0;
  // What its subtree drew, or its own rectangle when it drew nothing.
  ScreenBox box;
  bool fadedAbove = false;  // a group above it has alpha 0
};

// How a tween or animation changes its node, which decides what can hide it.
enum class Change : std::uint8_t {
  Look,   // colour, alpha, sprite: stays where it is
  Turn,   // scale or rotation about where it is
  Place,  // position: may go anywhere
};

class Visibility {
 public:
  // The builder, once per picture, in draw order.
  void BeginPicture(float width, float height);
  // An opaque rectangle of the picture starting at that vertex; the few
  // largest are kept.
  void AddCover(const ScreenBox& box, std::uint32_t firstVertex);
  void Mark(Node& node, std::uint32_t drawnUpTo, const ScreenBox& box, bool fadedAbove) const;

  // Whether nothing the change does to the node could show: it is inactive,
  // faded out from above, under an opaque picture drawn after it (only a
  // full-screen one for a change of place), or off screen (not for a change
  // of place). False when the node was not in the last picture.
  bool Hidden(const Node& node, Change change) const;

 private:
  struct Cover {
    ScreenBox box;
    std::uint32_t firstVertex = 0;
    float area = 0;
  };
  static constexpr int kCovers = 6;

  std::uint32_t picture_ = 0;
  ScreenBox screen_;
  Cover covers_[kCovers];
  int coverCount_ = 0;
};

}  // namespace platform
