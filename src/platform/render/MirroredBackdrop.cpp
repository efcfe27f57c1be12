#include "platform/render/MirroredBackdrop.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

// How much darker the copies are at the screen's edges than at the canvas.
constexpr float kEdgeShade = 0.3f;

// Copies of a background `size` long laid from `start` in steps of `step`
// (+size or -size) until they pass `end`; the first copy is mirrored.
template <typename Place>
void LayCopies(float start, float size, float step, float end, UvRect uv, bool alongX, Place place) {
  float at = start;
  for (int k = 1; step > 0 ? at < end : at > end; ++k, at += step) {
    UvRect copy = uv;
    if (k % 2 == 1) {
      if (alongX)
        std::swap(copy.u0, copy.u1);
      else
        std::swap(copy.v0, copy.v1);
    }
    place(step > 0 ? at : at - size, copy);
  }
}

}  // namespace

void WriteMirroredBackdrop(DrawList& list, int first, TexturePage* page, const ClipRect& clip, SDL_Color color,
                           float screenWidth, float screenHeight) {
  if (static_cast<int>(list.vertices.size()) - first != 4) return;
  const Vertex* v = list.vertices.data() + first;
  // Screen space, y down, with the texture coordinates at each side.
  float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
  UvRect uv{v[0].uv.x, v[0].uv.y, v[0].uv.x, v[0].uv.y};
  for (int i = 1; i < 4; ++i) {
    const Vertex& p = v[i];
    if (p.position.x < x0) x0 = p.position.x, uv.u0 = p.uv.x;
    if (p.position.x > x1) x1 = p.position.x, uv.u1 = p.uv.x;
    if (p.position.y < y0) y0 = p.position.y, uv.v0 = p.uv.y;
    if (p.position.y > y1) y1 = p.position.y, uv.v1 = p.uv.y;
  }
  const float w = x1 - x0, h = y1 - y0;
  if (w < 1 || h < 1) return;
  MeshWriter writer(list);
  // The copies darken towards the screen's edges, so the eye stays on the
  // canvas and a repeated picture reads as a border rather than a pattern.
  auto shade = [&](Vec2 p) {
    const float dx = p.x < x0 ? (x0 - p.x) / x0 : p.x > x1 ? (p.x - x1) / (screenWidth - x1) : 0;
    const float dy = p.y < y0 ? (y0 - p.y) / y0 : p.y > y1 ? (p.y - y1) / (screenHeight - y1) : 0;
    const float keep = 1 - kEdgeShade * Clamp01(std::max(dx, dy));
    SDL_Color c = color;
    for (Uint8* channel : {&c.r, &c.g, &c.b}) *channel = static_cast<Uint8>(*channel * keep + 0.5f);
    return c;
  };
  // Quad takes world space (y up) and gives its bottom the texture's v1.
  auto place = [&](float x, float y, const UvRect& copy) {
    writer.Begin(page, clip, color);
    writer.Quad({x, screenHeight - (y + h), w, h}, copy);
    for (Vertex& corner : writer.vertices())
      corner.color = shade({corner.position.x, screenHeight - corner.position.y});
    writer.End(Affine{}, screenHeight, false);
  };
  LayCopies(x0, w, -w, 0, uv, true, [&](float x, const UvRect& copy) { place(x, y0, copy); });
  LayCopies(x1, w, w, screenWidth, uv, true, [&](float x, const UvRect& copy) { place(x, y0, copy); });
  LayCopies(y0, h, -h, 0, uv, false, [&](float y, const UvRect& copy) { place(x0, y, copy); });
  LayCopies(y1, h, h, screenHeight, uv, false, [&](float y, const UvRect& copy) { place(x0, y, copy); });
}

}  // namespace platform
