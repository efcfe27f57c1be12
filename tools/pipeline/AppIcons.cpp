/*
 * Renders one SVG afresh for each size and saves it as PNG; a failure throws, leaving icons
 * already written in place.
 */
#include "pipeline/AppIcons.h"

#include <stdexcept>

#include "pipeline/SvgRasteriser.h"
#include "stb_image_write.h"

namespace pipeline {

void AppIcons::Write(const std::filesystem::path& svg, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (int size : kSizes) {
    const Picture picture = SvgRasteriser::RenderFitted(svg, size);
    const std::filesystem::path file = folder / ("icon-" + std::to_string(size) + ".png");
    // Four bytes per pixel with no row padding, so a 192-pixel-wide picture has a 768-byte stride;
    // zero means failure.
    if (!stbi_write_png(file.c_str(), picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4))
      throw std::runtime_error(file.string() + ": cannot write");
  }
}

}  // namespace pipeline
