// The one translation unit that compiles stb_image_write (the app icons' PNGs),
// deflating with zlib at its best level: a quarter smaller than stb's own
// deflate, and every first visit downloads the icons.
#include <zlib.h>

#include <cstdlib>

namespace {

unsigned char* ZlibCompress(unsigned char* data, int size, int* outSize, int) {
  uLongf bound = compressBound(uLong(size));
  auto* out = static_cast<unsigned char*>(std::malloc(bound));
  if (!out || compress2(out, &bound, data, uLong(size), Z_BEST_COMPRESSION) != Z_OK) {
    std::free(out);
    return nullptr;
  }
  *outSize = int(bound);
  return out;
}

}  // namespace

#define STBIW_ZLIB_COMPRESS ZlibCompress
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "stb_image_write.h"
