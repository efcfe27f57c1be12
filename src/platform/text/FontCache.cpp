/*
 * Measures, wraps and draws text with a main font and a list of fallbacks. A text is decoded to
 * code points, WrapLines cuts it into lines, Runs splits a line by face and direction, and
 * RunWidth and RenderRun handle the runs; the wrapping calls back into LineWidth, so lines break
 * by the same widths that later place them. The faces are shared state: Font resizes a face in
 * place, and a right-to-left run changes its direction for one call, then restores it. Face 0 is
 * the main font and sets the line height for the fallbacks too.
 */
#include "platform/text/FontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/text/LineBreaks.h"

namespace platform {

namespace {
// Beyond this a glyph atlas would not fit a texture anyway.
constexpr int kMaxPixelSize = 512;
// Stored as the face's size on opening, so a first request for 16 px needs no resize.
constexpr int kFirstSize = 16;
// A face this much taller than the line is a bitmap face (colour emoji come
// at one fixed size) and is scaled to the line.
constexpr float kBitmapFaceRatio = 1.25f;
constexpr char32_t kPlaceholder = 0xFFFD;

bool InRange(char32_t c, char32_t low, char32_t high) { return c >= low && c <= high; }

// Marks that belong to the character before them: joiners, variation
// selectors, skin tones, combining accents, the keycap, emoji tags.
bool Joins(char32_t c) {
  // Runs adds such a mark to the current run without asking whether the face has it, since a mark
  // in a run of its own could not combine with its base.
  return c == 0x200D || InRange(c, 0xFE00, 0xFE0F) || InRange(c, 0x1F3FB, 0x1F3FF) || InRange(c, 0x0300, 0x036F) ||
         c == 0x20E3 || InRange(c, 0xE0020, 0xE007F);
}

bool IsRightToLeft(char32_t c) { return InRange(c, 0x0590, 0x08FF) || InRange(c, 0xFB1D, 0xFDFF) || InRange(c, 0xFE70, 0xFEFF); }

// Asked only about characters already known to be right to left, to choose between the Arabic and
// Hebrew script tags: 0x05D0 lies below the first range, so it is shaped as Hebrew.
bool IsArabic(char32_t c) { return InRange(c, 0x0600, 0x08FF) || InRange(c, 0xFB50, 0xFDFF) || InRange(c, 0xFE70, 0xFEFF); }

// Spaces and punctuation take the direction and font of the text around them.
bool IsNeutral(char32_t c) {
  // Digits are not neutral, so a number inside a Hebrew sentence becomes a left-to-right run of
  // its own, while "!" stays with the word before it.
  return (c < 0x80 && !((c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'))) ||
         InRange(c, 0x2000, 0x206F);
}

// The setting stays on the shared face, and left-to-right runs never set it themselves, so whoever
// turns it right to left must turn it back.
void SetDirection(TTF_Font* font, bool rightToLeft, const char* script) {
  TTF_SetFontDirection(font, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(font, script);
}

}  // namespace

std::unique_ptr<FontCache> FontCache::Open(const std::string& path, const std::vector<std::string>& fallbacks) {
  if (TTF_Init() != 0) {
    Log::Error(std::string("Cannot start the font library: ") + TTF_GetError());
    return nullptr;
  }
  TTF_Font* font = TTF_OpenFont(path.c_str(), kFirstSize);
  if (!font) {
    Log::Error("Cannot open font " + path + ": " + TTF_GetError());
    // Balances the TTF_Init above; once a FontCache exists, its destructor does this.
    TTF_Quit();
    return nullptr;
  }
  // The order is the priority: Runs takes the first face that has a character, and index 0 must
  // stay the main font.
  std::vector<Face> faces{{font, kFirstSize}};
  for (const std::string& fallback : fallbacks) {
    if (TTF_Font* more = TTF_OpenFont(fallback.c_str(), kFirstSize))
      faces.push_back({more, kFirstSize});
    else
      Log::Warn("Cannot open the fallback font " + fallback + ": " + TTF_GetError());
  }
  return std::unique_ptr<FontCache>(new FontCache(std::move(faces)));
}

std::vector<std::string> FontCache::FallbacksBeside(const std::string& path) {
  std::vector<std::string> found;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path(), ec)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("fallback-") && name.ends_with(".ttf")) found.push_back(entry.path().string());
  }
  // Directory order is unspecified, and this order decides which fallback wins. It compares text,
  // so "fallback-10.ttf" comes before "fallback-2.ttf".
  std::sort(found.begin(), found.end());
  return found;
}

FontCache::~FontCache() {
  // The faces must be closed while the library is still running.
  for (Face& face : faces_) TTF_CloseFont(face.font);
  TTF_Quit();
}

// The returned face keeps this size only until the next call for the same index with another size,
// so callers ask again before each use.
TTF_Font* FontCache::Font(std::size_t index, int pixelSize) {
  Face& face = faces_[index];
  // Clamped before the comparison, so asking for 600 px twice sets 512 once and then finds it in
  // place.
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  if (pixelSize == face.size) return face.font;
  if (TTF_SetFontSize(face.font, pixelSize) != 0) {
    Log::Error("Cannot set the font to " + std::to_string(pixelSize) + " px: " + TTF_GetError());
    face.size = 0;  // unknown now; the next call sets it again
    return nullptr;
  }
  face.size = pixelSize;
  return face.font;
}

// Splits a line, in reading order, into stretches that share a face and a direction. With a main
// font that has Latin and Hebrew, "Hi " followed by a Hebrew word and "!" gives two runs: the
// space stays with "Hi" and the "!" with the Hebrew word.
std::vector<FontCache::Run> FontCache::Runs(std::u32string_view line) const {
  std::vector<Run> runs;
  // Ends up equal to faces_.size() when no face has U+FFFD; the main font's "?" stands in then.
  std::size_t placeholderFace = 0;
  while (placeholderFace < faces_.size() && !TTF_GlyphIsProvided32(faces_[placeholderFace].font, kPlaceholder))
    ++placeholderFace;
  for (char32_t c : line) {
    Run* last = runs.empty() ? nullptr : &runs.back();
    // A neutral character joins only if the run's face can draw it; a space after an emoji whose
    // font has no space goes through the face search below instead.
    if (last && (Joins(c) || (IsNeutral(c) && !last->placeholder && TTF_GlyphIsProvided32(faces_[last->face].font, c)))) {
      last->utf8 += EncodeUtf8(std::u32string_view(&c, 1));
      continue;
    }
    std::size_t face = 0;
    while (face < faces_.size() && !TTF_GlyphIsProvided32(faces_[face].font, c)) ++face;
    if (face == faces_.size()) {
      // One mark for a whole stretch that no font can draw.
      if (last && last->placeholder) continue;
      const bool known = placeholderFace < faces_.size();
      runs.push_back({known ? placeholderFace : 0, false, true, known ? EncodeUtf8(U"\uFFFD") : "?"});
      continue;
    }
    const bool rightToLeft = IsRightToLeft(c);
    // A placeholder run is never extended with drawable text, even on the same face, or the next
    // unknown character would be swallowed by its flag.
    if (last && !last->placeholder && last->face == face && last->rightToLeft == rightToLeft)
      last->utf8 += EncodeUtf8(std::u32string_view(&c, 1));
    else
      runs.push_back({face, rightToLeft, false, EncodeUtf8(std::u32string_view(&c, 1))});
  }
  return runs;
}

int FontCache::LineHeight(int pixelSize) {
  TTF_Font* font = Font(0, pixelSize);
  // Zero means the size could not be set; callers check for it before scaling by the line height.
  return font ? TTF_FontHeight(font) : 0;
}

// Has to apply the same direction, script and bitmap scaling as RenderRun, or runs would be placed
// by widths they are not drawn at. A bitmap face 100 px tall on a 20 px line turns a width of 120
// into 24.
float FontCache::RunWidth(const Run& run, int pixelSize) {
  TTF_Font* font = Font(run.face, pixelSize);
  if (!font) return 0;
  // Runs never makes an empty run, so front() is valid; the first character picks the script for
  // the whole run.
  const bool arabic = run.rightToLeft && IsArabic(DecodeUtf8(run.utf8).front());
  if (run.rightToLeft) SetDirection(font, true, arabic ? "Arab" : "Hebr");
  int w = 0, h = 0;
  const bool sized = TTF_SizeUTF8(font, run.utf8.c_str(), &w, &h) == 0;
  // Restored before the failure check, so an error cannot leave the shared face right to left.
  if (run.rightToLeft) SetDirection(font, false, "Latn");
  if (!sized) return 0;
  const int line = LineHeight(pixelSize);
  if (run.face > 0 && line > 0 && TTF_FontHeight(font) > line * kBitmapFaceRatio)
    return float(w) * float(line) / float(TTF_FontHeight(font));
  return float(w);
}

float FontCache::LineWidth(std::u32string_view line, int pixelSize) {
  float width = 0;
  for (const Run& run : Runs(line)) width += RunWidth(run, pixelSize);
  return width;
}

FontCache::Lines FontCache::Wrap(const std::string& utf8, int pixelSize, int wrapWidth) {
  const std::u32string text = DecodeUtf8(utf8);
  WrappedLines wrapped = WrapLines(text, float(wrapWidth),
                                   [this, pixelSize](std::u32string_view line) { return LineWidth(line, pixelSize); });
  Lines out;
  out.brokeWord = wrapped.brokeWord;
  for (const std::u32string& line : wrapped.lines) out.lines.push_back(EncodeUtf8(line));
  return out;
}

Vec2 FontCache::Measure(const std::string& utf8, int pixelSize, int wrapWidth) {
  // WrapLines returns one empty line for an empty text, which would otherwise measure one line
  // high.
  if (utf8.empty() || !Font(0, pixelSize)) return {};
  const std::u32string text = DecodeUtf8(utf8);
  WrappedLines wrapped = WrapLines(text, float(wrapWidth),
                                   [this, pixelSize](std::u32string_view line) { return LineWidth(line, pixelSize); });
  float width = 0;
  for (const std::u32string& line : wrapped.lines) width = std::max(width, LineWidth(line, pixelSize));
  const int lines = int(wrapped.lines.size());
  // The last line adds its full height and the ones before it one line skip each: height 20, skip
  // 24 and three lines give 20 + 2 * 24 = 68.
  const float height = float(LineHeight(pixelSize) + (lines - 1) * TTF_FontLineSkip(Font(0, pixelSize)));
  // Rounded up so a width of 40.2 gets 41 pixels and the last glyph keeps its edge.
  return {std::ceil(width), height};
}

::SDL_Surface* FontCache::RenderRun(const Run& run, int pixelSize) {
  // The caller owns the returned surface and must free it; null means there is nothing to draw.
  TTF_Font* font = Font(run.face, pixelSize);
  if (!font) return nullptr;
  const bool arabic = run.rightToLeft && IsArabic(DecodeUtf8(run.utf8).front());
  if (run.rightToLeft) SetDirection(font, true, arabic ? "Arab" : "Hebr");
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, run.utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (run.rightToLeft) SetDirection(font, false, "Latn");
  const int line = LineHeight(pixelSize);
  if (!surface || run.face == 0 || line <= 0 || surface->h <= line * kBitmapFaceRatio) return surface;
  const int width = std::max(1, int(float(surface->w) * float(line) / float(surface->h)));
  SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, line, 32, SDL_PIXELFORMAT_ARGB8888);
  if (scaled) {
    // Without this the glyphs would be blended onto the empty surface instead of copied with their
    // alpha.
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    SDL_Rect to{0, 0, width, line};
    SDL_BlitScaled(surface, nullptr, scaled, &to);
  }
  SDL_FreeSurface(surface);
  return scaled;
}

bool FontCache::Render(const std::string& utf8, int pixelSize, int wrapWidth, HorizontalAlign align, Pixels& out) {
  if (utf8.empty() || !Font(0, pixelSize)) return false;
  const std::u32string text = DecodeUtf8(utf8);
  WrappedLines wrapped = WrapLines(text, float(wrapWidth),
                                   [this, pixelSize](std::u32string_view line) { return LineWidth(line, pixelSize); });
  const Vec2 size = Measure(utf8, pixelSize, wrapWidth);
  // A text such as a lone newline has no width, but the canvas still needs at least one pixel.
  const int width = std::max(1, int(size.x)), height = std::max(1, int(size.y));
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!canvas) {
    Log::Warn(std::string("Cannot render text: ") + SDL_GetError());
    return false;
  }
  SDL_FillRect(canvas, nullptr, 0);
  const int skip = TTF_FontLineSkip(Font(0, pixelSize));
  for (std::size_t i = 0; i < wrapped.lines.size(); ++i) {
    const std::u32string& line = wrapped.lines[i];
    const std::vector<Run> runs = Runs(line);
    float lineWidth = 0;
    for (const Run& run : runs) lineWidth += RunWidth(run, pixelSize);
    // On a canvas 100 wide, a line of 60 starts at 0, 40 or 20 for left, right or centre.
    float x = align == HorizontalAlign::Left ? 0 : align == HorizontalAlign::Right ? float(width) - lineWidth
                                                                                 : (float(width) - lineWidth) / 2;
    // A line that starts right to left lays its runs out from the right.
    const auto firstStrong = std::find_if(line.begin(), line.end(), [](char32_t c) { return !IsNeutral(c); });
    // A line of only neutral characters counts as left to right.
    const bool rightToLeft = firstStrong != line.end() && IsRightToLeft(*firstStrong);
    float cursor = rightToLeft ? x + lineWidth : x;
    for (const Run& run : runs) {
      SDL_Surface* piece = RenderRun(run, pixelSize);
      if (!piece) continue;
      const float runWidth = RunWidth(run, pixelSize);
      // The blit needs a run's left edge, so the cursor moves before drawing here and after
      // drawing in the other direction. Runs of 60 and 40 in a line starting at 0 land at 40 and
      // then 0.
      if (rightToLeft) cursor -= runWidth;
      // Copied, not blended: the canvas keeps white glyphs with their coverage as alpha.
      SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_NONE);
      // Lines step by the same skip Measure used for the height. A piece shorter or taller than
      // the line is centred on it: 16 px on a 20 px line sits 2 px down.
      SDL_Rect to{int(std::lround(cursor)), int(i) * skip + (LineHeight(pixelSize) - piece->h) / 2, piece->w, piece->h};
      SDL_BlitSurface(piece, nullptr, canvas, &to);
      SDL_FreeSurface(piece);
      if (!rightToLeft) cursor += runWidth;
    }
  }
  out.width = canvas->w;
  out.height = canvas->h;
  out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  // The canvas rows may be padded to its pitch; the output rows are packed at width * 4 bytes.
  const bool ok = SDL_ConvertPixels(canvas->w, canvas->h, canvas->format->format, canvas->pixels, canvas->pitch,
                                    SDL_PIXELFORMAT_RGBA32, out.rgba.data(), out.width * 4) == 0;
  SDL_FreeSurface(canvas);
  return ok;
}

}  // namespace platform
