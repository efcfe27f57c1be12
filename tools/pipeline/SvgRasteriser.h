#pragma once
// Renders SVG art with librsvg into straight-alpha RGBA. An SVG's width and
// height are its size in pixels on the reference screen.
#include <filesystem>

#include "pipeline/SpriteImage.h"

namespace pipeline {

class SvgRasteriser {
 public:
  // At the SVG's own size. Throws std::runtime_error with the reason.
  static Picture Render(const std::filesystem::path& svg);
  // A size x size square with the SVG's visible part scaled to fit, centred.
  static Picture RenderFitted(const std::filesystem::path& svg, int size);
};

}  // namespace pipeline
