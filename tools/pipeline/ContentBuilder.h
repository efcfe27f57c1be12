#pragma once
// Builds the content folder from the sources (docs/content-sources.md ->
// docs/bundle-format.md): pictures and sprite sheets rasterised, trimmed
// and packed, layouts and tables bundled, scores synthesised, the font
// copied. Only outputs whose sources changed since the last build are
// made again; outputs whose sources are gone are removed.
#include <filesystem>

#include "pipeline/Diagnostics.h"

namespace pipeline {

struct BuildOptions {
  std::filesystem::path source;  // the content sources
  std::filesystem::path output;  // the content folder
  std::filesystem::path state;   // where the last build's hashes are kept
  std::filesystem::path font;    // copied to fonts/game.ttf
  unsigned jobs = 1;
};

struct BuildSummary {
  size_t built = 0, upToDate = 0, removed = 0;
};

class ContentBuilder {
 public:
  static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  // Problems go to `out`; an output that failed is left absent.
  static BuildSummary Build(const BuildOptions& options, Diagnostics& out);
};

}  // namespace pipeline
