#pragma once
// Builds the content folder from the sources (docs/content-sources.md ->
// docs/bundle-format.md): pictures and sprite sheets rasterised, trimmed
// and packed, layouts and tables bundled, scores synthesised, the font
// copied. Only outputs whose sources changed since the last build are
// made again; outputs whose sources are gone are removed.
#include <filesystem>
#include <vector>

#include "pipeline/Diagnostics.h"

namespace pipeline {

struct BuildOptions {
  std::filesystem::path source;  // the content sources
  std::filesystem::path output;  // the content folder
  std::filesystem::path state;   // where the last build's hashes are kept
  std::filesystem::path font;    // copied to fonts/game.ttf
  // Copied to fonts/fallback-1.ttf, -2, ...: what the game font lacks, in this order.
  std::vector<std::filesystem::path> fallbackFonts;
  unsigned jobs = 1;
};

struct BuildSummary {
  size_t built = 0, upToDate = 0, removed = 0;
};

class ContentBuilder {
 public:
  static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  // Hebrew, Arabic and symbols (fonts-dejavu-core), then colour emoji (fonts-noto-color-emoji).
  static constexpr const char* kDefaultFallbackFonts[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                                          "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"};
  // Problems go to `out`; an output that failed is left absent.
  static BuildSummary Build(const BuildOptions& options, Diagnostics& out);
};

}  // namespace pipeline
