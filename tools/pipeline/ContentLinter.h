#pragma once
// The content linter: reads a content folder's sources and reports every
// problem that would break or blank the game, as "<file>:<line>: <reason>".
// Checked: table lines and fields, unique ids, references between tables
// and to sprites, the global parameters the game reads, and for layouts the
// sprite references of "Image" components and the language ids of
// "LanguageText" components ({"type": "LanguageText", "id": <int>}), which
// must exist in every language table, and the finger and eye sizes of
// LayoutSizes.
#include <filesystem>

#include "pipeline/Diagnostics.h"

namespace pipeline {

class ContentLinter {
 public:
  static Diagnostics Lint(const std::filesystem::path& root);
};

}  // namespace pipeline
