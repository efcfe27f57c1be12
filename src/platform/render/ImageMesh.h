#pragma once
// The triangles of an image in its node's rectangle: simple (trimmed
// sprites keep their place in the original picture), 9-sliced, or filled.
#include "platform/core/Math.h"

namespace platform {

class MeshWriter;
namespace ui {
class Image;
}

// rect is the node's rectangle in its own space and pivot its pivot.
void BuildImageMesh(const ui::Image& image, const Rect& rect, Vec2 pivot, MeshWriter& out);
// Where a simple image's own pixels land in that rectangle: a trimmed
// sprite covers only its trimmed part of the original picture.
Rect ImageDrawArea(const ui::Image& image, const Rect& rect, Vec2 pivot);

}  // namespace platform
