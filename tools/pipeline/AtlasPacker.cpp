#include "pipeline/AtlasPacker.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "stb_rect_pack.h"

namespace pipeline {
namespace {

struct Extent {
  int width = 0, height = 0;
};

// Packs `rects` into a width x height area; the extent the packed ones use.
Extent PackInto(std::vector<stbrp_rect>& rects, int width, int height) {
  stbrp_context context;
  std::vector<stbrp_node> nodes(static_cast<size_t>(width));
  stbrp_init_target(&context, width, height, nodes.data(), int(nodes.size()));
  stbrp_pack_rects(&context, rects.data(), int(rects.size()));
  Extent used;
  for (const stbrp_rect& r : rects)
    if (r.was_packed) {
      used.width = std::max(used.width, r.x + r.w);
      used.height = std::max(used.height, r.y + r.h);
    }
  return used;
}

// Copies the sprite to (x, y) and repeats its outermost rows and columns
// kExtrude pixels outward, corners included.
void Blit(const Picture& p, Picture& atlas, int x, int y) {
  const int e = AtlasPacker::kExtrude;
  for (int row = -e; row < p.height + e; ++row) {
    const int sy = std::clamp(row, 0, p.height - 1);
    const std::uint8_t* source = &p.rgba[size_t(sy) * p.width * 4];
    std::uint8_t* target = &atlas.rgba[(size_t(y + row) * atlas.width + x) * 4];
    std::memcpy(target, source, size_t(p.width) * 4);
    for (int k = 1; k <= e; ++k) {
      std::memcpy(target - k * 4, source, 4);
      std::memcpy(target + (p.width - 1 + k) * 4, source + (p.width - 1) * 4, 4);
    }
  }
}

bool AllPacked(const std::vector<stbrp_rect>& rects) {
  return std::all_of(rects.begin(), rects.end(), [](const stbrp_rect& r) { return r.was_packed != 0; });
}

}  // namespace

std::vector<Picture> AtlasPacker::Pack(const std::vector<SpriteImage>& sprites, std::vector<Placement>& placements,
                                       int maxSize) {
  placements.assign(sprites.size(), {});
  std::vector<stbrp_rect> pending;
  for (size_t i = 0; i < sprites.size(); ++i) {
    const Picture& p = sprites[i].pixels;
    const int w = p.width + 2 * kExtrude, h = p.height + 2 * kExtrude;
    if (w > maxSize || h > maxSize)
      throw std::runtime_error("sprite '" + sprites[i].name + "' is " + std::to_string(p.width) + "x" +
                               std::to_string(p.height) + " after trimming, larger than a page of " +
                               std::to_string(maxSize) + "x" + std::to_string(maxSize) + " with its " +
                               std::to_string(kExtrude) + " px border");
    // The padding goes right and below; a page's last row and column need none.
    pending.push_back({int(i), std::min(w + kPadding, maxSize), std::min(h + kPadding, maxSize), 0, 0, 0});
  }

  std::vector<Picture> pages;
  while (!pending.empty()) {
    // Fill one full-size page, then find the narrowest width that still
    // holds the same sprites, which keeps the page's area small.
    PackInto(pending, maxSize, maxSize);
    std::vector<stbrp_rect> page, rest;
    for (const stbrp_rect& r : pending) (r.was_packed ? page : rest).push_back(r);
    if (page.empty()) throw std::runtime_error("sprites do not fit an empty page");
    Extent best = PackInto(page, maxSize, maxSize);
    std::vector<stbrp_rect> bestRects = page;
    for (int width = 64; width < maxSize; width *= 2) {
      std::vector<stbrp_rect> trial = page;
      Extent used = PackInto(trial, width, maxSize);
      if (AllPacked(trial) && used.width * used.height < best.width * best.height) {
        best = used;
        bestRects = trial;
      }
    }
    // The extent without the padding after the last row and column.
    Extent cut;
    for (const stbrp_rect& r : bestRects) {
      cut.width = std::max(cut.width, r.x + sprites[size_t(r.id)].pixels.width + 2 * kExtrude);
      cut.height = std::max(cut.height, r.y + sprites[size_t(r.id)].pixels.height + 2 * kExtrude);
    }
    Picture atlas{cut.width, cut.height, std::vector<std::uint8_t>(size_t(cut.width) * cut.height * 4, 0)};
    for (const stbrp_rect& r : bestRects) {
      const Picture& p = sprites[size_t(r.id)].pixels;
      placements[size_t(r.id)] = {int(pages.size()), r.x + kExtrude, r.y + kExtrude};
      Blit(p, atlas, r.x + kExtrude, r.y + kExtrude);
    }
    pages.push_back(std::move(atlas));
    pending = std::move(rest);
  }
  return pages;
}

}  // namespace pipeline
