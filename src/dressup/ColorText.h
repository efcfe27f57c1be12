#pragma once
// Colours written as text: "#RRGGBB" or "#RRGGBBAA" read into a colour, and
// a colour written back as six upper-case hex digits "RRGGBB" (no "#", no
// alpha), the form the doll's hair tint is saved in.
#include <string>
#include <string_view>
#include "platform/core/Math.h"

namespace dressup {

class ColorText {
 public:
  // False (and `out` unchanged) for anything else, the empty text included.
  static bool TryParse(std::string_view html, platform::Color& out);
  static std::string ToHex(const platform::Color& color);
};

}  // namespace dressup
