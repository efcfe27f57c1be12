#pragma once
// The web app's home-screen icons, square PNGs rasterised from the icon's
// SVG (content/art/icon.svg, which draws on the game's own art).
#include <filesystem>
#include <vector>

namespace pipeline {

class AppIcons {
 public:
  static constexpr int kSizes[] = {192, 512};
  // Writes icon-<size>.png into `folder` for each size; throws with the
  // reason when the SVG cannot be drawn or a file cannot be written.
  static void Write(const std::filesystem::path& svg, const std::filesystem::path& folder);
};

}  // namespace pipeline
