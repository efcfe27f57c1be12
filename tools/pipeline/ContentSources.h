#pragma once
// The editable sources under a content folder, found by their place in the
// folder (docs/content-sources.md): pictures, sprite sheets with their
// settings, layouts, tables, scores and the princesses' dolls. Scanning reports names that would
// clash once lower-cased into bundle file names, and bad sheet settings.
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "pipeline/Diagnostics.h"

namespace pipeline {

struct SheetSource {
  std::string name;
  std::filesystem::path dir;
  std::filesystem::path settingsFile;  // empty when the sheet has no sheet.json
  std::map<std::string, std::filesystem::path> svgs;  // drawn sprites by name
  int thumbnailSize = 0;
  std::vector<std::string> thumbnails;  // sprites made from pictures of art/item
  std::map<std::string, std::array<int, 4>> borders;
  std::map<std::string, std::array<float, 2>> pivots;

  bool Has(const std::string& sprite) const;
};

class ContentSources {
 public:
  static ContentSources Scan(const std::filesystem::path& root, Diagnostics& out);

  const std::filesystem::path& root() const { return root_; }
  // `relative` as shown in messages: the content folder joined with it.
  std::string Display(const std::filesystem::path& relative) const;

  bool HasPicture(const std::string& name) const { return pictures.count(name) > 0; }
  bool HasSprite(const std::string& sheet, const std::string& sprite) const;

  std::map<std::string, std::filesystem::path> pictures;  // art/item/<Name>.svg
  std::map<std::string, SheetSource> sheets;              // art/thumb/<sheet>/
  std::map<std::string, std::filesystem::path> layouts;   // layouts/<Name>.json
  std::map<std::string, std::filesystem::path> tables;    // tables/<table>.json
  std::map<std::string, std::filesystem::path> scores;    // audio/<name>.score
  std::map<std::string, std::filesystem::path> princesses;  // princesses/<name>.json

 private:
  void ReadSheetSettings(SheetSource& sheet, Diagnostics& out) const;
  std::filesystem::path root_;
};

// The 1-based line of the first occurrence of `needle` in `text`, else 1.
int LineOf(const std::string& text, const std::string& needle);
// The whole file; throws std::runtime_error when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
std::string Lower(std::string s);

}  // namespace pipeline
