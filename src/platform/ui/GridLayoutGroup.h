#pragma once
// Places the active children in a grid of equal cells, filled from the upper
// left along rows (or columns), with as many columns as fit the width unless
// a column or row count is fixed. Every child is sized to the cell.
#include "platform/ui/LayoutGroup.h"

namespace platform::ui {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize{100, 100};
  Vec2 spacing{};
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  Vec2 PreferredSize() const override;

 protected:
  void AddInputs(Hash& hash) const override;
  void Arrange() override;

 private:
  int count() const { return constraintCount < 1 ? 1 : constraintCount; }
  // How many cells fit along an axis of the node's current size.
  int CellsThatFit(int axis) const;
};

}  // namespace platform::ui
