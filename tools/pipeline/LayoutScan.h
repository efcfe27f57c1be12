#pragma once
// What the linter needs from one layout file, with source lines: the
// language ids of its "LanguageText" components, the sprite references of
// its "Image" components, and the child count of nodes by path.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace pipeline {

struct LayoutRef {
  int line = 0;
  long long languageId = 0;  // for language ids
  std::string sprite;        // for sprite references
};

class LayoutScan {
 public:
  // Throws std::runtime_error "line N: reason" when the text is not JSON.
  static LayoutScan Read(const std::string& text);

  std::vector<LayoutRef> languageIds;
  std::vector<LayoutRef> sprites;
  // Lines of LanguageText components without an integer "id".
  std::vector<int> languageTextsWithoutId;
  // Children of the node at `path` ("BG/SliderBG/Slider") below the root.
  std::optional<size_t> ChildCount(const std::string& path) const;
  const nlohmann::json& root() const { return root_; }

 private:
  nlohmann::json root_;
};

}  // namespace pipeline
