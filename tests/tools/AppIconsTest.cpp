#include "pipeline/AppIcons.h"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include "platform/files/ScratchFolder.h"

namespace {

Uint32 PixelAt(SDL_Surface* s, int x, int y) {
  return *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
}

// Launchers cut icons to their own shapes: the square is filled to the
// edge, and the doll's layers (nested images) are drawn on it.
TEST(AppIcons, SquaresFilledToTheEdgeWithTheDollOnThem) {
  ScratchFolder folder;
  pipeline::AppIcons::Write(std::filesystem::path(DOLLHOUSE_SOURCE_DIR) / "content/art/icon.svg", folder.path());
  for (int size : pipeline::AppIcons::kSizes) {
    const std::string file = folder.path() + "/icon-" + std::to_string(size) + ".png";
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << file;
    SDL_Surface* icon = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(icon->w, size);
    EXPECT_EQ(icon->h, size);
    Uint8 r, g, b, a;
    SDL_GetRGBA(PixelAt(icon, 0, 0), icon->format, &r, &g, &b, &a);
    EXPECT_EQ(a, 255) << "corner of " << file;
    // The eyes' dark rims sit left of the centre, a third of the way down.
    int dark = 0;
    for (int y = size * 4 / 10; y < size * 6 / 10; ++y)
      for (int x = size / 4; x < size / 2; ++x) {
        SDL_GetRGBA(PixelAt(icon, x, y), icon->format, &r, &g, &b, &a);
        dark += r < 120 && g < 120 && b < 120;
      }
    EXPECT_GT(dark, size) << "the face is drawn in " << file;
    SDL_FreeSurface(icon);
  }
}

}  // namespace
