#pragma once
// Writes one ".bytes" bundle (docs/bundle-format.md): a zip archive with an
// optional sprite index and atlas pages, templates and text assets. Pages
// are stored as raw RGBA in one zstd frame, which loads faster than PNG at
// every page size (bench/bench_content.cpp).
#include <filesystem>
#include <string>
#include <vector>

#include "pipeline/SpriteImage.h"

namespace pipeline {

class BundleWriter {
 public:
  static constexpr int kZstdLevel = 17;

  // Packs `sprites` into atlas pages and indexes them.
  void AddSprites(const std::vector<SpriteImage>& sprites);
  void AddTemplate(const std::string& name, std::string json);
  void AddText(const std::string& name, std::string text);
  // Any entry, as named; deflated when `compress`.
  void AddFile(const std::string& name, std::string bytes, bool compress);
  // Writes the archive to `path` (through a temporary file, so a failed
  // write never leaves half a bundle). Throws std::runtime_error.
  void Write(const std::filesystem::path& path) const;

 private:
  struct Entry {
    std::string name;
    std::string bytes;
    bool compress;  // deflate; pages are compressed already
  };
  std::vector<Entry> entries_;
};

}  // namespace pipeline
