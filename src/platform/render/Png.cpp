/*
 * Turns PNG bytes into RGBA pixels or a sprite, and pixels back into PNG bytes or a file. Reading
 * checks the header with PngSize before ImageLibrary decodes the picture, and SpriteFromPng puts
 * the result behind a texture page. Writing goes through EncodePng, whose empty string tells
 * WritePng that encoding failed.
 */
#include "platform/render/Png.h"

#include <SDL.h>

#include <cstring>
#include <memory>

// Static, so the tools' own copy of the encoder cannot clash with this one.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "platform/core/Log.h"
#include "platform/files/AtomicFile.h"
#include "platform/render/ImageLibrary.h"

namespace platform {

namespace {

std::uint32_t BigEndian32(const std::uint8_t* p) {
  // Each byte is widened before its shift, since a byte of 128 or more shifted by 24 would not fit
  // a signed int. Bytes 0, 0, 4, 56 give 1080.
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

}  // namespace

bool PngSize(const std::uint8_t* bytes, std::size_t size, int& width, int& height) {
  static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The 24 bytes are the signature (8), the chunk's length and type (4 each), then width and
  // height (4 each). The size test comes first so the comparisons cannot read past the end.
  if (size < 24 || std::memcmp(bytes, kSignature, 8) != 0 || std::memcmp(bytes + 12, "IHDR", 4) != 0) return false;
  const std::uint32_t w = BigEndian32(bytes + 16), h = BigEndian32(bytes + 20);
  if (w == 0 || h == 0 || w > 1u << 15 || h > 1u << 15) return false;
  width = int(w);
  height = int(h);
  return true;
}

bool DecodePng(const std::vector<std::uint8_t>& bytes, int width, int height, Pixels& out) {
  int w = 0, h = 0;
  if (!PngSize(bytes.data(), bytes.size(), w, h) || w != width || h != height) return false;
  std::string why;
  const ImageLibrary* image = ImageLibrary::Get(why);
  if (!image) {
    Log::Error("Cannot decode a PNG: " + why);
    return false;
  }
  // The stream reads straight from bytes without copying them; the 1 passed to Load_RW has the
  // loader close it.
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* loaded = stream ? image->Load_RW(stream, 1) : nullptr;
  if (!loaded) return false;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return false;
  out.width = rgba->w;
  out.height = rgba->h;
  const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
  out.rgba.resize(row * static_cast<std::size_t>(rgba->h));
  SDL_LockSurface(rgba);
  // Surface rows may be padded, so pitch can exceed width times 4. Copying row by row leaves the
  // padding out.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(out.rgba.data() + row * static_cast<std::size_t>(y),
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch, row);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

bool SpriteFromPng(const std::vector<std::uint8_t>& bytes, const std::string& name, int maxSide, Sprite& out) {
  int width = 0, height = 0;
  if (!PngSize(bytes.data(), bytes.size(), width, height) || width > maxSide || height > maxSide) return false;
  auto pixels = std::make_shared<Pixels>();
  if (!DecodePng(bytes, width, height, *pixels)) return false;
  out = Sprite{};
  out.name = name;
  // The loader shares ownership of the decoded pixels and copies them instead of moving them out,
  // so it can fill a page again on a later call.
  out.page = std::make_shared<TexturePage>(name, width, height, [pixels](Pixels& page) {
    page = *pixels;
    return true;
  });
  out.rect = {0, 0, width, height};
  out.originalSize = {float(width), float(height)};
  return true;
}

namespace {
// Level 1 deflate and the Paeth filter on every row instead of trying all
// five filters per row: a 1080x1920 capture encodes in about half the time
// of the encoder's defaults, at the same size.
constexpr int kCompressionLevel = 1;
constexpr int kFilter = 4;

void Append(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}
}  // namespace

std::string EncodePng(const Pixels& pixels) {
  std::string bytes;
  // A 2 x 3 picture must hold exactly 24 bytes; with a shorter buffer the encoder would read past
  // its end.
  if (pixels.width <= 0 || pixels.height <= 0 ||
      pixels.rgba.size() != static_cast<std::size_t>(pixels.width) * pixels.height * 4)
    return bytes;
  stbi_write_png_compression_level = kCompressionLevel;
  stbi_write_force_png_filter = kFilter;
  // Partial output is thrown away, so an empty result is the one sign of failure.
  if (!stbi_write_png_to_func(Append, &bytes, pixels.width, pixels.height, 4, pixels.rgba.data(), pixels.width * 4))
    bytes.clear();
  return bytes;
}

bool WritePng(const std::string& path, const Pixels& pixels) {
  std::string bytes = EncodePng(pixels);
  if (bytes.empty()) {
    Log::Error("Cannot encode PNG " + path);
    return false;
  }
  if (!WriteFileAtomically(path, bytes)) {
    Log::Error("Cannot write PNG " + path);
    return false;
  }
  return true;
}

}  // namespace platform
