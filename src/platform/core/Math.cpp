/*
 * Computes rectangle overlap and the building, chaining and inverting of 2D affine transforms.
 */
#include "platform/core/Math.h"

#include <algorithm>
#include <numbers>

namespace platform {

Rect Rect::Intersect(const Rect& o) const {
  float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
  // Rectangles that don't overlap give zero width or height, never a negative size.
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

Affine Affine::TRS(Vec2 t, float rotationDegrees, Vec2 scale) {
  float r = rotationDegrees * std::numbers::pi_v<float> / 180.f;
  float cs = std::cos(r), sn = std::sin(r);
  return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, t.x, t.y};
}

// The product applies `o` first, then this transform.
Affine Affine::operator*(const Affine& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
          b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine Affine::Inverse() const {
  float det = a * d - b * c;
  // A transform with no inverse yields all zeros, which sends every point to the origin.
  if (det == 0) return {0, 0, 0, 0, 0, 0};
  float id = 1.f / det;
  Affine r{d * id, -b * id, -c * id, a * id, 0, 0};
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

}  // namespace platform
