#pragma once
// The four panel layers under "CanvasRoot", bottom to top.
namespace foundation {

enum class PanelOrder : int { Canvas = 0, CanvasEffect = 1, CanvasWindows = 2, CanvasTips = 3 };

}  // namespace foundation
