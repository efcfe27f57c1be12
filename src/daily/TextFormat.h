#pragma once
// Language texts with numbered places: "{0}", "{1}", … become the values.
#include <initializer_list>
#include <string>

namespace daily {

std::string FormatText(int textId, std::initializer_list<int> values);

}  // namespace daily
