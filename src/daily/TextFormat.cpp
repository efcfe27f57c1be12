/*
 * Fills the numbered places of a language text with integers.
 */
#include "daily/TextFormat.h"

#include "foundation/localization/LanguageManager.h"

namespace daily {

std::string FormatText(int textId, std::initializer_list<int> values) {
  std::string text = foundation::LanguageManager::Instance().Text(textId);
  int index = 0;
  for (int value : values) {
    const std::string mark = "{" + std::to_string(index++) + "}";
    const std::string shown = std::to_string(value);
    // The search goes on behind the inserted value, so a repeated place is filled too. "{0}/{1}"
    // with 3 and 7 gives "3/7".
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + shown.size()))
      text.replace(at, mark.size(), shown);
  }
  return text;
}

}  // namespace daily
