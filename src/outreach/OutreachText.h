#pragma once
// Fills "{0}", "{1}", … of a language text with the values in order.
#include <string>
#include <vector>

namespace outreach {

std::string FormatText(std::string text, const std::vector<std::string>& values);

}  // namespace outreach
