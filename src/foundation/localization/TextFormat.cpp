/*
 * Fills numbered places in a text and formats amounts.
 */
#include "foundation/localization/TextFormat.h"

namespace foundation {

std::string FormatText(std::string text, const std::vector<std::string>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string place = "{" + std::to_string(i) + "}";
    // The search resumes behind the inserted text, so an argument that itself contains "{0}"
    // cannot be replaced endlessly.
    for (std::size_t at = text.find(place); at != std::string::npos; at = text.find(place, at + args[i].size()))
      text.replace(at, place.size(), args[i]);
  }
  return text;
}

std::string AmountText(int amount) { return "X" + std::to_string(amount); }

}  // namespace foundation
