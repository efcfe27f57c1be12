#pragma once
// One ".bytes" asset bundle (a zip archive, see docs/bundle-format.md),
// opened once and kept open. Look-ups of missing assets give empty results.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Sprite.h"

namespace platform {

class Bundle {
 public:
  // Null (and logged with the path) when the file is missing or damaged.
  static std::unique_ptr<Bundle> Open(const std::string& path);
  // Releases the textures of its pages; a sprite kept after this still draws
  // (its page is decoded again from the file, which stays open while any
  // page of it lives).
  ~Bundle();
  Bundle(const Bundle&) = delete;
  Bundle& operator=(const Bundle&) = delete;

  const std::string& path() const { return path_; }
  // A sprite of the bundle's sheet by name; invalid when absent.
  Sprite FindSprite(std::string_view name) const;
  // The layout template JSON named so ("templates/<name>.json").
  std::optional<std::string> ReadTemplate(std::string_view name) const;
  // Texts leave this many bytes of spare capacity past their end, so a parser
  // that reads in blocks past the end (the table reader) uses them in place.
  static constexpr std::size_t kTextSpare = 64;

  // A text asset ("texts/<name>.txt"), for example a table.
  std::optional<std::string> ReadText(std::string_view name) const;
  bool HasTemplate(std::string_view name) const;

 private:
  struct Impl;
  explicit Bundle(std::string path, std::unique_ptr<Impl> impl);
  std::string path_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
