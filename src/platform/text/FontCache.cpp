/*
 * Measures and renders UTF-8 text through SDL_ttf with a single open face whose size is switched
 * on demand. Measure and Render both get the face from Font, which resizes it only when the
 * requested size differs from the last one set, so a returned face keeps its size just until the
 * next call. Render has SDL_ttf draw into a temporary surface and copies that into tightly packed
 * RGBA bytes owned by the caller.
 */
#include "platform/text/FontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

namespace {
// Beyond this a glyph atlas would not fit a texture anyway.
constexpr int kMaxPixelSize = 512;

int ToTtfAlign(FontCache::HorizontalAlign align) {
  switch (align) {
    case FontCache::HorizontalAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case FontCache::HorizontalAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
    case FontCache::HorizontalAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}
}  // namespace

std::unique_ptr<FontCache> FontCache::Open(const std::string& path) {
  if (TTF_Init() != 0) {
    Log::Error(std::string("Cannot start the font library: ") + TTF_GetError());
    return nullptr;
  }
  constexpr int kFirstSize = 16;
  TTF_Font* font = TTF_OpenFont(path.c_str(), kFirstSize);
  if (!font) {
    Log::Error("Cannot open font " + path + ": " + TTF_GetError());
    // TTF_Init counts its calls, and without a FontCache no destructor would balance this one.
    TTF_Quit();
    return nullptr;
  }
  std::unique_ptr<FontCache> cache(new FontCache(font));
  cache->size_ = kFirstSize;
  return cache;
}

FontCache::~FontCache() {
  // The face belongs to the font library, so it has to be closed before TTF_Quit may shut that
  // down.
  TTF_CloseFont(font_);
  TTF_Quit();
}

TTF_Font* FontCache::Font(int pixelSize) {
  // Sizes out of range are clamped silently: 0 becomes 1. That also means the 0 stored in size_
  // after a failure matches no request.
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  if (pixelSize == size_) return font_;
  if (TTF_SetFontSize(font_, pixelSize) != 0) {
    Log::Error("Cannot set the font to " + std::to_string(pixelSize) + " px: " + TTF_GetError());
    size_ = 0;  // unknown now; the next call sets it again
    return nullptr;
  }
  size_ = pixelSize;
  return font_;
}

Vec2 FontCache::Measure(const std::string& utf8, int pixelSize, int wrapWidth) {
  if (utf8.empty()) return {};
  TTF_Font* font = Font(pixelSize);
  if (!font) return {};
  // A single unwrapped line can be sized from glyph metrics, without drawing it.
  if (wrapWidth <= 0 && utf8.find('\n') == std::string::npos) {
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return {};
    return {static_cast<float>(w), static_cast<float>(h)};
  }
  // SDL_ttf has no size query for wrapped text; rendering is the measure.
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}, wrapWidth > 0 ? wrapWidth : 0);
  if (!surface) return {};
  Vec2 size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
  SDL_FreeSurface(surface);
  return size;
}

bool FontCache::Render(const std::string& utf8, int pixelSize, int wrapWidth, HorizontalAlign align, Pixels& out) {
  if (utf8.empty()) return false;
  TTF_Font* font = Font(pixelSize);
  if (!font) return false;
  TTF_SetFontWrappedAlign(font, ToTtfAlign(align));
  // Width 0 makes SDL_ttf break at newlines only, so negative widths are folded to 0.
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}, wrapWidth > 0 ? wrapWidth : 0);
  if (!surface) {
    Log::Warn(std::string("Cannot render text: ") + TTF_GetError());
    return false;
  }
  out.width = surface->w;
  out.height = surface->h;
  out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  // Surface rows may be padded, hence the separate pitch; out's rows are packed at width * 4
  // bytes, so 10 x 5 pixels take 200.
  bool ok = SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                              SDL_PIXELFORMAT_RGBA32, out.rgba.data(), out.width * 4) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace platform
