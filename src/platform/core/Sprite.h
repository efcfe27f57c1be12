#pragma once
// A sprite is a rectangle of an atlas page. Pages keep their encoded bytes
// and are decoded and uploaded by the renderer on first draw, so opening a
// bundle costs nothing until something is shown.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

struct SDL_Texture;

namespace platform {

// Decoded pixels: 8-bit RGBA, straight alpha, rows top to bottom.
struct Pixels {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

class TexturePage {
 public:
  using Decoder = std::function<bool(Pixels& out)>;
  TexturePage(std::string name, int width, int height, Decoder decode)
      : name_(std::move(name)), width_(width), height_(height), decode_(std::move(decode)) {}
  ~TexturePage();
  TexturePage(const TexturePage&) = delete;
  TexturePage& operator=(const TexturePage&) = delete;

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Decodes the page; false (and logged by the decoder) when the bytes are bad.
  bool Decode(Pixels& out) const { return decode_ && decode_(out); }

  // The uploaded texture, owned by the page; set and released by the renderer.
  SDL_Texture* texture() const { return texture_; }
  void SetTexture(SDL_Texture* texture);
  void ReleaseTexture();
  // Texts are rendered at the screen's resolution; art is drawn for the
  // design size, and the renderer may upload it smaller.
  bool atScreenResolution() const { return atScreenResolution_; }
  void SetAtScreenResolution() { atScreenResolution_ = true; }
  // The renderer's count of built frames when the page was last drawn.
  std::uint64_t lastDrawn() const { return lastDrawn_; }
  void MarkDrawn(std::uint64_t frame) { lastDrawn_ = frame; }
  // True once an upload failed, so a bad page is not decoded every frame.
  bool failed() const { return failed_; }
  void SetFailed() { failed_ = true; }
  // Whether every pixel of the rectangle is opaque (what it covers need not
  // be drawn). The first question about a rectangle decodes the page once
  // more; answers are kept with the page.
  bool Opaque(const RectI& rect) const;

 private:
  std::string name_;
  int width_, height_;
  Decoder decode_;
  SDL_Texture* texture_ = nullptr;
  std::uint64_t lastDrawn_ = 0;
  bool atScreenResolution_ = false;
  bool failed_ = false;
  mutable std::vector<std::pair<RectI, bool>> opaqueRects_;
};

struct Sprite {
  std::string name;
  std::shared_ptr<TexturePage> page;
  RectI rect;                  // the trimmed pixels inside the page
  Vec2 originalSize;           // size before transparent borders were trimmed
  Vec2 trimOffset;             // top-left of the trimmed pixels inside the original, y down
  Vec2 pivot{0.5f, 0.5f};
  Vec4 border;                 // 9-slice borders in pixels: left, bottom, right, top

  bool valid() const { return page != nullptr; }
};

}  // namespace platform
