/*
 * Derives column and row counts from the constraint or from the space available, then places the
 * active children one by one by their running index. PreferredSize reports the size such a grid
 * asks for, while Arrange works with the node's size as it is. AddInputs hashes the settings that
 * both depend on.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Node.h"

namespace platform::ui {

namespace {
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }
float Span(int cells, float cell, float spacing) { return cells > 0 ? cells * cell + (cells - 1) * spacing : 0; }
}  // namespace

int GridLayoutGroup::CellsThatFit(int axis) const {
  float available = At(node().rect().size(), axis) - paddingAlong(axis);
  float step = At(cellSize, axis) + At(spacing, axis);
  if (step <= 0) return 1;
  // A row of n cells has n - 1 gaps, so one spacing is added before dividing: 320 units with cells
  // of 100 and spacing 10 give 330 / 110 = 3. The small extra keeps rounding from losing a cell
  // that fits exactly. The minimum of 1 keeps later divisions by this count valid.
  return std::max(1, int(std::floor((available + At(spacing, axis) + 0.001f) / step)));
}

Vec2 GridLayoutGroup::PreferredSize() const {
  int n = int(activeChildCount());
  int columns, rows;
  switch (constraint) {
    case Constraint::FixedColumnCount:
      columns = count();
      rows = CeilDiv(n, columns);
      break;
    case Constraint::FixedRowCount:
      rows = count();
      columns = CeilDiv(n, rows);
      break;
    default:
      // Square-ish when free; the height follows the columns that fit now.
      columns = int(std::ceil(std::sqrt(float(n))));
      rows = CeilDiv(n, CellsThatFit(0));
      break;
  }
  return {paddingAlong(0) + Span(columns, cellSize.x, spacing.x), paddingAlong(1) + Span(rows, cellSize.y, spacing.y)};
}

void GridLayoutGroup::AddInputs(Hash& hash) const {
  AddCommonInputs(hash);
  hash.Add(cellSize);
  hash.Add(spacing);
  // The shift keeps the two enums in separate bits, so different pairs give different values.
  hash.Add(std::uint64_t(startAxis) << 8 | std::uint64_t(constraint));
  hash.Add(std::uint64_t(constraintCount));
}

void GridLayoutGroup::Arrange() {
  int n = int(activeChildCount());
  if (n == 0) return;
  int columns, rows;
  if (constraint == Constraint::FixedColumnCount) {
    columns = count();
    rows = CeilDiv(n, columns);
  } else if (constraint == Constraint::FixedRowCount) {
    rows = count();
    columns = CeilDiv(n, rows);
  } else {
    columns = CellsThatFit(0);
    rows = CellsThatFit(1);
  }
  int perLine;
  int usedColumns, usedRows;
  if (startAxis == Axis::Horizontal) {
    perLine = columns;
    // The used counts measure the block for StartOffset, so a part-filled grid is aligned by the
    // cells it occupies. Four children in three fixed columns, filled downwards, make two rows and
    // use only two columns. The early return for no children keeps each upper bound at 1 or more,
    // as std::clamp needs.
    usedColumns = std::clamp(columns, 1, n);
    usedRows = std::clamp(rows, 1, CeilDiv(n, perLine));
  } else {
    perLine = rows;
    usedRows = std::clamp(rows, 1, n);
    usedColumns = std::clamp(columns, 1, CeilDiv(n, perLine));
  }
  float startX = StartOffset(0, Span(usedColumns, cellSize.x, spacing.x));
  float startY = StartOffset(1, Span(usedRows, cellSize.y, spacing.y));
  int index = 0;
  for (std::size_t i = 0; i < node().childCount(); ++i) {
    Node& child = *node().child(i);
    // Skipped without advancing the index, so an inactive child leaves no empty cell.
    if (!child.activeSelf()) continue;
    int along = index % perLine, line = index / perLine;
    int x = startAxis == Axis::Horizontal ? along : line;
    int y = startAxis == Axis::Horizontal ? line : along;
    PlaceChild(child, 0, startX + (cellSize.x + spacing.x) * float(x), cellSize.x);
    PlaceChild(child, 1, startY + (cellSize.y + spacing.y) * float(y), cellSize.y);
    ++index;
  }
}

}  // namespace platform::ui
