#pragma once
// One TrueType font file, opened at each pixel size on first use and kept.
// The file is read as glyphs are needed, not held in memory whole.
// Renders UTF-8 texts white on transparent, so the vertex colour tints them.
#include <memory>
#include <string>
#include <utility>
#include <vector>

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
  explicit FontCache(std::string path);
  TTF_Font* Font(int pixelSize);

  std::string path_;
  std::vector<std::pair<int, TTF_Font*>> fonts_;
};

}  // namespace platform
