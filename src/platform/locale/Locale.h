#pragma once
// The player's language and region: the device's preferred locales mapped to
// the game's system-language values, unless --lang / --region say otherwise.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The values are the ones the language tables are numbered by.
enum class SystemLanguage : int {
  Afrikaans = 0, Arabic = 1, Basque = 2, Belarusian = 3, Bulgarian = 4, Catalan = 5, Chinese = 6,
  Czech = 7, Danish = 8, Dutch = 9, English = 10, Estonian = 11, Faroese = 12, Finnish = 13,
  French = 14, German = 15, Greek = 16, Hebrew = 17, Hungarian = 18, Icelandic = 19,
  Indonesian = 20, Italian = 21, Japanese = 22, Korean = 23, Latvian = 24, Lithuanian = 25,
  Norwegian = 26, Polish = 27, Portuguese = 28, Romanian = 29, Russian = 30, SerboCroatian = 31,
  Slovak = 32, Slovenian = 33, Spanish = 34, Swedish = 35, Thai = 36, Turkish = 37,
  Ukrainian = 38, Vietnamese = 39, ChineseSimplified = 40, ChineseTraditional = 41, Hindi = 42,
  Unknown = 43,
};

struct Locale {
  SystemLanguage language = SystemLanguage::Unknown;
  std::string region;  // two upper-case letters, empty when unknown
};

// One entry of the device's list, as SDL gives it ("zh", "TW").
struct PreferredLocale {
  std::string language;
  std::string country;
};

// A language tag ("en", "en-US", "zh-Hans", "zh_TW", "zh-Hant-HK") to its
// value; Chinese without a script is simplified except in TW, HK and MO.
SystemLanguage LanguageFromTag(std::string_view tag, std::string_view country = "");

// The first preferred locale whose language is known wins; a non-empty
// override replaces the language (a region in its tag counts too) or the region.
Locale ResolveLocale(const std::vector<PreferredLocale>& preferred, std::string_view languageOverride,
                     std::string_view regionOverride);

// The device's list from SDL (empty when SDL has none).
std::vector<PreferredLocale> SystemPreferredLocales();

}  // namespace platform
