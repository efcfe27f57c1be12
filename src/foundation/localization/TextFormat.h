#pragma once
// Fills the "{0}", "{1}" … places of a language text.
#include <string>
#include <vector>

namespace foundation {

// Every "{i}" becomes args[i]; places without an argument stay as written.
std::string FormatText(std::string text, const std::vector<std::string>& args);

// An amount as every reward and counter shows it: "X50".
std::string AmountText(int amount);

}  // namespace foundation
