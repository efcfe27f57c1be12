#pragma once
// The game's font and the fonts that draw what it lacks (emoji, Hebrew,
// Arabic, ...), each file opened once and set to each pixel size as texts
// ask: a face per size would hold the font's tables once per size. Each
// character is drawn by the first font that has it; right-to-left runs are
// shaped in their direction (HarfBuzz, through SDL_ttf); a stretch of
// characters no font has shows as one placeholder. Lines break by the
// rules of LineBreaks. Renders white on transparent, so the vertex colour
// tints the text.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Sprite.h"

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace platform {

class FontCache {
 public:
  enum class HorizontalAlign { Left, Center, Right };

  // Null (and logged) when the main file cannot be read or is not a font; a
  // fallback that cannot be opened is logged and left out.
  static std::unique_ptr<FontCache> Open(const std::string& path, const std::vector<std::string>& fallbacks = {});
  // The fallback fonts installed beside the main one ("fallback-*.ttf" in its folder), in name order.
  static std::vector<std::string> FallbacksBeside(const std::string& path);
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // Size in pixels of a text at a pixel size: broken at newlines and, when
  // wrapWidth > 0, wrapped at that width. Zero for an empty text.
  Vec2 Measure(const std::string& utf8, int pixelSize, int wrapWidth = 0);
  // Renders like Measure; lines are aligned within the widest one.
  bool Render(const std::string& utf8, int pixelSize, int wrapWidth, HorizontalAlign align, Pixels& out);
  // The lines a text wraps into, and whether a word had to be cut inside.
  struct Lines {
    std::vector<std::string> lines;
    bool brokeWord = false;
  };
  Lines Wrap(const std::string& utf8, int pixelSize, int wrapWidth);

 private:
  struct Face {
    TTF_Font* font = nullptr;
    int size = 0;
  };
  // A stretch of one line drawn by one face in one direction.
  struct Run {
    std::size_t face = 0;
    bool rightToLeft = false;
    bool placeholder = false;
    std::string utf8;
  };
  explicit FontCache(std::vector<Face> faces) : faces_(std::move(faces)) {}
  // The face at that size; null (and logged) when the size cannot be set.
  TTF_Font* Font(std::size_t face, int pixelSize);
  std::vector<Run> Runs(std::u32string_view line) const;
  float RunWidth(const Run& run, int pixelSize);
  float LineWidth(std::u32string_view line, int pixelSize);
  int LineHeight(int pixelSize);
  // A run drawn at the line's height; a bitmap face (emoji) is scaled to it.
  ::SDL_Surface* RenderRun(const Run& run, int pixelSize);

  std::vector<Face> faces_;
};

}  // namespace platform
