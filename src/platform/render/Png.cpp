#include "platform/render/Png.h"

// Static, so the tools' own copy of the encoder cannot clash with this one.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "platform/core/Log.h"
#include "platform/files/AtomicFile.h"

namespace platform {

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
  if (pixels.width <= 0 || pixels.height <= 0 ||
      pixels.rgba.size() != static_cast<std::size_t>(pixels.width) * pixels.height * 4)
    return bytes;
  stbi_write_png_compression_level = kCompressionLevel;
  stbi_write_force_png_filter = kFilter;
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
