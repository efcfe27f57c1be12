#include "pipeline/FontCharacters.h"

#include <iconv.h>

#include <array>
#include <stdexcept>

namespace pipeline {
namespace {

// Latin with its accents, general and CJK punctuation, full-width forms.
constexpr std::array<std::pair<char32_t, char32_t>, 5> kRanges{{
    {0x20, 0x7E}, {0xA0, 0x17F}, {0x2000, 0x206F}, {0x3000, 0x303F}, {0xFF00, 0xFFEF}}};

// Adds the text's code points; bytes that are not UTF-8 are skipped (the
// linter reports those files).
void AddUtf8(const std::string& text, std::set<char32_t>& out) {
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80 ? 0 : lead >> 5 == 6 ? 1 : lead >> 4 == 14 ? 2 : lead >> 3 == 30 ? 3 : -1;
    if (extra < 0 || i + size_t(extra) >= text.size()) {
      ++i;
      continue;
    }
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    bool good = true;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + size_t(k)]);
      good = good && next >> 6 == 2;
      c = (c << 6) | (next & 0x3F);
    }
    i += good ? size_t(extra) + 1 : 1;
    if (good && c >= 0x20 && c != 0x7F) out.insert(c);
  }
}

// Every two-byte code of the character set from `first` to `last` lead byte,
// decoded by glibc's converters.
void AddDoubleByteSet(const char* charset, unsigned first, unsigned last, std::set<char32_t>& out) {
  iconv_t convert = iconv_open("UTF-32LE", charset);
  if (convert == iconv_t(-1)) throw std::runtime_error(std::string("no converter for ") + charset);
  for (unsigned lead = first; lead <= last; ++lead)
    for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
      char in[2] = {char(lead), char(trail)};
      unsigned char utf32[8] = {};
      char* from = in;
      char* to = reinterpret_cast<char*>(utf32);
      size_t left = 2, room = sizeof utf32;
      iconv(convert, nullptr, nullptr, nullptr, nullptr);
      if (iconv(convert, &from, &left, &to, &room) == size_t(-1) || left != 0 || room != 4) continue;
      out.insert(char32_t(utf32[0] | utf32[1] << 8 | utf32[2] << 16 | utf32[3] << 24));
    }
  iconv_close(convert);
}

}  // namespace

std::set<char32_t> FontCharacters::OfContent(const ContentSources& sources) {
  std::set<char32_t> out;
  for (const auto* files : {&sources.tables, &sources.layouts, &sources.princesses})
    for (const auto& [name, path] : *files) AddUtf8(ReadFile(path), out);
  return out;
}

std::set<char32_t> FontCharacters::Collect(const ContentSources& sources) {
  std::set<char32_t> out = OfContent(sources);
  for (auto [first, last] : kRanges)
    for (char32_t c = first; c <= last; ++c) out.insert(c);
  // GB 2312's first level holds the 3,755 hanzi in everyday use; its second
  // level's 3,008 rare ones would cost a first visit about 0.15 MB.
  AddDoubleByteSet("GB2312", 0xB0, 0xD7, out);
  AddDoubleByteSet("BIG5", 0xA4, 0xC6, out);  // the frequent characters
  return out;
}

std::string FontCharacters::Utf8(const std::set<char32_t>& characters) {
  std::string text;
  for (char32_t c : characters) {
    if (c < 0x80) {
      text += char(c);
    } else if (c < 0x800) {
      text += char(0xC0 | c >> 6);
      text += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      text += char(0xE0 | c >> 12);
      text += char(0x80 | (c >> 6 & 0x3F));
      text += char(0x80 | (c & 0x3F));
    } else {
      text += char(0xF0 | c >> 18);
      text += char(0x80 | (c >> 12 & 0x3F));
      text += char(0x80 | (c >> 6 & 0x3F));
      text += char(0x80 | (c & 0x3F));
    }
  }
  return text;
}

}  // namespace pipeline
