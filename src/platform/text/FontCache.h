#pragma once
// One TrueType font file, opened once and set to each pixel size as texts
// ask: a face per size would hold the font's tables once per size. The file
// is read as glyphs are needed, not held in memory whole.
// Renders UTF-8 texts white on transparent, so the vertex colour tints them.
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Sprite.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

class FontCache {
 public:
  enum class HorizontalAlign { Left, Center, Right };

  // Null (and logged) when the file cannot be read or is not a font.
  static std::unique_ptr<FontCache> Open(const std::string& path);
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // Size in pixels of a text at a pixel size: broken at newlines and, when
  // wrapWidth > 0, wrapped at that width. Zero for an empty text.
  Vec2 Measure(const std::string& utf8, int pixelSize, int wrapWidth = 0);
  // Renders like Measure; lines are aligned within the widest one.
  bool Render(const std::string& utf8, int pixelSize, int wrapWidth, HorizontalAlign align, Pixels& out);

 private:
  explicit FontCache(TTF_Font* font) : font_(font) {}
  // The font at that size; null (and logged) when the size cannot be set.
  TTF_Font* Font(int pixelSize);

  TTF_Font* font_;
  int size_ = 0;
};

}  // namespace platform
