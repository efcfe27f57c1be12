#pragma once
// Builds small bundle files for tests, the way the content pipeline lays
// them out.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <webp/encode.h>
#include <zip.h>
#include <zstd.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Sprite.h"

namespace bundletest {

// A page of w x h whose pixel (x, y) is (x, y, seed, 255).
inline platform::Pixels Pattern(int w, int h, std::uint8_t seed) {
  platform::Pixels pixels{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = &pixels.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      p[0] = static_cast<std::uint8_t>(x), p[1] = static_cast<std::uint8_t>(y), p[2] = seed, p[3] = 255;
    }
  return pixels;
}

inline std::string Zstd(const std::vector<std::uint8_t>& raw) {
  std::string out(ZSTD_compressBound(raw.size()), '\0');
  out.resize(ZSTD_compress(out.data(), out.size(), raw.data(), raw.size(), 3));
  return out;
}

inline std::string Png(const platform::Pixels& pixels) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()), pixels.width,
                                                            pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
  std::string out;
  std::vector<std::uint8_t> buffer(1 << 20);
  SDL_RWops* stream = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  if (surface && stream && IMG_SavePNG_RW(surface, stream, 0) == 0)
    out.assign(reinterpret_cast<char*>(buffer.data()), static_cast<std::size_t>(SDL_RWtell(stream)));
  if (stream) SDL_RWclose(stream);
  SDL_FreeSurface(surface);
  EXPECT_FALSE(out.empty()) << "PNG encoding failed: " << SDL_GetError();
  return out;
}

// Lossless, so the page decodes to the same pixels.
inline std::string Webp(const platform::Pixels& pixels) {
  std::uint8_t* encoded = nullptr;
  const std::size_t size =
      WebPEncodeLosslessRGBA(pixels.rgba.data(), pixels.width, pixels.height, pixels.width * 4, &encoded);
  std::string out(reinterpret_cast<const char*>(encoded), size);
  WebPFree(encoded);
  EXPECT_FALSE(out.empty()) << "WebP encoding failed";
  return out;
}

// Entry name -> bytes, written as one zip file (stored, so tests can find
// and spoil an entry's bytes in the file).
inline void WriteZip(const std::string& path, const std::map<std::string, std::string>& entries) {
  int error = 0;
  zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(zip, nullptr);
  for (const auto& [name, bytes] : entries) {
    zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_OVERWRITE);
    ASSERT_GE(index, 0) << zip_strerror(zip);
    zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
  }
  ASSERT_EQ(zip_close(zip), 0) << zip_strerror(zip);
}

}  // namespace bundletest
