/*
 * Replaces a numbered placeholder everywhere it occurs, one value after another, on its own copy
 * of the text.
 */
#include "outreach/OutreachText.h"

namespace outreach {

std::string FormatText(std::string text, const std::vector<std::string>& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string key = "{" + std::to_string(i) + "}";
    // Searching on behind the inserted value keeps a value that contains its own placeholder from
    // being replaced forever.
    for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + values[i].size()))
      text.replace(at, key.size(), values[i]);
  }
  return text;
}

}  // namespace outreach
