/*
 * Converts between hex colour text and float channels from 0 to 1.
 */
#include "dressup/ColorText.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace dressup {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // The cast to unsigned char is needed because toupper is undefined for negative char values.
  c = char(std::toupper(static_cast<unsigned char>(c)));
  return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

// Rounds to the nearest step after clamping, so 128 read as 128/255 is written back as 80 hex.
int Channel(float v) { return int(std::lround(platform::Clamp01(v) * 255.f)); }
}  // namespace

bool ColorText::TryParse(std::string_view html, platform::Color& out) {
  if ((html.size() != 7 && html.size() != 9) || html[0] != '#') return false;
  float channels[4] = {1, 1, 1, 1};
  // "#FF8000" gives pairs at 1, 3 and 5, so red is 1, green about 0.5 and blue 0; alpha keeps its
  // default of 1.
  for (std::size_t i = 0; i * 2 + 1 < html.size(); ++i) {
    int hi = HexDigit(html[1 + 2 * i]), lo = HexDigit(html[2 + 2 * i]);
    if (hi < 0 || lo < 0) return false;
    channels[i] = float(hi * 16 + lo) / 255.f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

std::string ColorText::ToHex(const platform::Color& color) {
  // Six digits and the terminating zero fit, because Channel never exceeds 255.
  char text[8];
  std::snprintf(text, sizeof text, "%02X%02X%02X", Channel(color.r), Channel(color.g), Channel(color.b));
  return text;
}

}  // namespace dressup
