#include "platform/render/ImageMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/render/MeshWriter.h"
#include "platform/ui/Image.h"

namespace platform {

namespace {

UvRect SpriteUv(const Sprite& s) {
  if (!s.page || s.page->width() <= 0 || s.page->height() <= 0) return {};
  float pw = static_cast<float>(s.page->width()), ph = static_cast<float>(s.page->height());
  return {s.rect.x / pw, s.rect.y / ph, (s.rect.x + s.rect.w) / pw, (s.rect.y + s.rect.h) / ph};
}

// A sprite drawn larger than its pixels is sampled from its outer pixels
// centres inward, so linear filtering never reaches across its edge into the
// atlas around it.
UvRect Inside(const Sprite& s, UvRect uv, Vec2 drawn) {
  if (!s.page || s.page->width() <= 0 || s.page->height() <= 0) return uv;
  if (drawn.x > s.rect.w && s.rect.w >= 2) {
    float half = 0.5f / static_cast<float>(s.page->width());
    uv.u0 += half;
    uv.u1 -= half;
  }
  if (drawn.y > s.rect.h && s.rect.h >= 2) {
    float half = 0.5f / static_cast<float>(s.page->height());
    uv.v0 += half;
    uv.v1 -= half;
  }
  return uv;
}

Vec2 OriginalSize(const Sprite& s) {
  if (s.originalSize.x > 0 && s.originalSize.y > 0) return s.originalSize;
  return {static_cast<float>(s.rect.w), static_cast<float>(s.rect.h)};
}

// Where the sprite's own pixels land: the original picture fills the rect
// (or fits it, keeping its aspect), and the trimmed part sits inside it.
Rect DrawArea(const ui::Image& image, const Rect& rect, Vec2 pivot) {
  const Sprite& s = image.sprite();
  if (!s.valid()) return rect;
  Vec2 original = OriginalSize(s);
  if (original.x <= 0 || original.y <= 0) return rect;
  Rect area = rect;
  if (image.preserveAspect && rect.w > 0 && rect.h > 0) {
    float spriteAspect = original.x / original.y;
    if (rect.w / rect.h > spriteAspect) {
      area.w = rect.h * spriteAspect;
      area.x += (rect.w - area.w) * pivot.x;
    } else {
      area.h = rect.w / spriteAspect;
      area.y += (rect.h - area.h) * pivot.y;
    }
  }
  float sx = area.w / original.x, sy = area.h / original.y;
  float top = area.y + area.h - s.trimOffset.y * sy;
  return {area.x + s.trimOffset.x * sx, top - s.rect.h * sy, s.rect.w * sx, s.rect.h * sy};
}

void Sliced(const Sprite& s, const Rect& r, const UvRect& uv, MeshWriter& out) {
  float left = s.border.x, bottom = s.border.y, right = s.border.z, top = s.border.w;
  if (left + right <= 0 && bottom + top <= 0) {
    out.Quad(r, Inside(s, uv, r.size()));
    return;
  }
  // A rect smaller than its borders shrinks them in proportion.
  float hs = left + right > r.w && left + right > 0 ? r.w / (left + right) : 1;
  float vs = bottom + top > r.h && bottom + top > 0 ? r.h / (bottom + top) : 1;
  float pw = static_cast<float>(s.page->width()), ph = static_cast<float>(s.page->height());
  std::array<float, 4> xs{r.x, r.x + left * hs, r.x + r.w - right * hs, r.x + r.w};
  std::array<float, 4> ys{r.y, r.y + bottom * vs, r.y + r.h - top * vs, r.y + r.h};
  // Only the sprite's outer edges are pulled in; a side without a border
  // starts its middle slice there too.
  const UvRect outer = Inside(s, uv, r.size());
  std::array<float, 4> us{outer.u0, left > 0 ? uv.u0 + left / pw : outer.u0, right > 0 ? uv.u1 - right / pw : outer.u1,
                          outer.u1};
  std::array<float, 4> vs_{outer.v1, bottom > 0 ? uv.v1 - bottom / ph : outer.v1, top > 0 ? uv.v0 + top / ph : outer.v0,
                           outer.v0};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      float w = xs[col + 1] - xs[col], h = ys[row + 1] - ys[row];
      if (w <= 0 || h <= 0) continue;
      out.Quad({xs[col], ys[row], w, h}, {us[col], vs_[row + 1], us[col + 1], vs_[row]});
    }
  }
}

void Linear(const ui::Image& image, const Rect& a, const UvRect& uv, MeshWriter& out) {
  float f = image.fillAmount();
  Rect part = a;
  UvRect puv = uv;
  if (image.fillMethod() == ui::Image::FillMethod::Horizontal) {
    part.w = a.w * f;
    if (image.fillOrigin == 1) {
      part.x = a.x + a.w - part.w;
      puv.u0 = Lerp(uv.u0, uv.u1, 1 - f);
    } else {
      puv.u1 = Lerp(uv.u0, uv.u1, f);
    }
  } else {
    part.h = a.h * f;
    if (image.fillOrigin == 1) {
      part.y = a.y + a.h - part.h;
      puv.v1 = Lerp(uv.v0, uv.v1, f);
    } else {
      puv.v0 = Lerp(uv.v1, uv.v0, f);
    }
  }
  out.Quad(part, puv);
}

// The sweep runs in the rect's normalised square, so an eighth of a fill
// always reaches a corner whatever the rect's shape.
void Radial(const ui::Image& image, const Rect& a, const UvRect& uv, MeshWriter& out) {
  constexpr float kDegrees = std::numbers::pi_v<float> / 180;
  static constexpr float kOriginAngle[4] = {-90, 0, 90, 180};  // bottom, right, top, left
  float sweep = 360 * image.fillAmount();
  float start = kOriginAngle[std::clamp(image.fillOrigin, 0, 3)];
  float direction = image.fillClockwise ? -1.f : 1.f;
  Vec2 centre = a.center();
  auto rimPoint = [&](float t) {
    float angle = (start + direction * t) * kDegrees;
    float c = std::cos(angle), s = std::sin(angle);
    float m = std::max(std::abs(c), std::abs(s));
    return Vec2{centre.x + c / m * a.w * 0.5f, centre.y + s / m * a.h * 0.5f};
  };
  // Start, the corners passed (45 degrees on from an axis, then every 90), end.
  std::array<Vec2, 6> rim;
  std::size_t n = 0;
  rim[n++] = rimPoint(0);
  for (float corner = 45; corner < sweep; corner += 90) rim[n++] = rimPoint(corner);
  rim[n++] = rimPoint(sweep);
  out.Fan(centre, std::span<const Vec2>(rim.data(), n), a, uv);
}

}  // namespace

Rect ImageDrawArea(const ui::Image& image, const Rect& rect, Vec2 pivot) { return DrawArea(image, rect, pivot); }

void BuildImageMesh(const ui::Image& image, const Rect& rect, Vec2 pivot, MeshWriter& out) {
  const Sprite& s = image.sprite();
  UvRect uv = SpriteUv(s);
  switch (image.type()) {
    case ui::Image::Type::Simple: {
      Rect area = DrawArea(image, rect, pivot);
      out.Quad(area, Inside(s, uv, area.size()));
      return;
    }
    case ui::Image::Type::Sliced:
      if (s.valid())
        Sliced(s, rect, uv, out);
      else
        out.Quad(rect, uv);
      return;
    case ui::Image::Type::Filled: {
      float f = image.fillAmount();
      if (f <= 0) return;
      Rect area = DrawArea(image, rect, pivot);
      if (f >= 1)
        out.Quad(area, uv);
      else if (image.fillMethod() == ui::Image::FillMethod::Radial360)
        Radial(image, area, uv, out);
      else
        Linear(image, area, uv, out);
      return;
    }
  }
}

}  // namespace platform
