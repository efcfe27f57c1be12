#pragma once
// Base of the layout groups, which place (and may size) the active children
// of their node. Layout runs in one pass per frame before drawing
// (RunLayout); a group recomputes only when what it depends on changed: its
// own size, its settings, which children are active, their order and the
// sizes it reads from them. Children are anchored to the node's upper left.
#include <cstdint>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {
class Scene;
}

namespace platform::ui {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  constexpr bool operator==(const Padding&) const = default;
};

enum class ChildAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class LayoutGroup : public Behaviour {
 public:
  Padding padding;
  ChildAlignment childAlignment = ChildAlignment::UpperLeft;

  // The size the group needs for its active children.
  virtual Vec2 PreferredSize() const = 0;
  // Lays the children out at once (and on the next pass again).
  void LayoutNow();

  void Awake() override;
  void OnDestroy() override;

 protected:
  // FNV-1a over the inputs of the layout.
  struct Hash {
    std::uint64_t value = 1469598103934665603ull;
    void Add(std::uint64_t v);
    void Add(float v);
    void Add(Vec2 v) { Add(v.x); Add(v.y); }
  };
  virtual void AddInputs(Hash& hash) const = 0;
  virtual void Arrange() = 0;

  // Own size, settings of the base, and each child's identity and active flag.
  void AddCommonInputs(Hash& hash) const;
  std::size_t activeChildCount() const;
  float paddingAlong(int axis) const;
  float paddingStart(int axis) const;
  // Where a block of `required` length starts inside the padded area (from
  // the left for x, from the top for y), following childAlignment.
  float StartOffset(int axis, float required) const;
  // Places a child at `pos` from the upper left along an axis with that length.
  static void PlaceChild(Node& child, int axis, float pos, float size);

  // Shared by the vertical and horizontal groups.
  struct Stack {
    int axis;  // 0: children side by side, 1: one above the other
    float spacing;
    bool controlSize[2];
    bool forceExpand[2];
  };
  Vec2 StackPreferredSize(const Stack& stack) const;
  void AddStackInputs(const Stack& stack, Hash& hash) const;
  void ArrangeStack(const Stack& stack);

 private:
  friend void RunLayout(Scene& scene);
  // Applies a ContentSizeFitter on the node, then arranges when the inputs changed.
  void Run();
  std::uint64_t arranged_ = 0;
};

// The layout pass: every active group, parents before children.
void RunLayout(Scene& scene);

// The size a node would like: its layout group's, else its text's, else its
// image's sprite size, else nothing (0 x 0).
Vec2 PreferredSize(const Node& node);
// The size a node has once laid out: its current size, or its preferred size
// along the axes its ContentSizeFitter fits (with a layout group on the node).
Vec2 LayoutSize(const Node& node);

}  // namespace platform::ui
