/*
 * Maps language tags to SystemLanguage values and works out the player's region.
 * SystemPreferredLocales gives the device's list in SDL's order, and ResolveLocale picks from such
 * a list before applying the overrides. Both listed and overriding languages go through
 * LanguageFromTag, which splits the tag, decides Chinese by script and then region, and looks
 * other languages up in a table. The region override is settled before the language override,
 * because Chinese may depend on it.
 */
#include "platform/locale/Locale.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"

namespace platform {
namespace {

struct LanguageCode {
  std::string_view code;  // ISO 639-1, with the older codes some systems still report
  SystemLanguage language;
};

// Codes must be lower case, since they are compared exactly with the lowered language subtag.
// Several codes may share a value, as "no", "nb" and "nn" do. "zh" is absent because
// LanguageFromTag handles it before searching here.
constexpr LanguageCode kLanguages[] = {
    {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},  {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},     {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},   {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},     {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},  {"is", SystemLanguage::Icelandic},  {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},     {"lv", SystemLanguage::Latvian},    {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian},  {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese}, {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},  {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese}, {"hi", SystemLanguage::Hindi},
};

// Compared with an upper-cased region, so entries must be upper case.
constexpr std::string_view kTraditionalChineseRegions[] = {"TW", "HK", "MO"};

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The subtags of "zh-Hant-TW" or "zh_TW.UTF-8": language, script, region.
struct Tag {
  std::string language, script, region;
};

// Drops an encoding or modifier from the first "." or "@", then sorts the subtags by position and
// length: "zh_TW.UTF-8" gives language "zh" and region "TW". Subtags of other lengths are skipped,
// so "es-419" has no region.
Tag SplitTag(std::string_view text) {
  text = text.substr(0, text.find_first_of(".@"));
  Tag tag;
  bool first = true;
  while (!text.empty()) {
    const auto end = text.find_first_of("-_");
    const std::string_view part = text.substr(0, end);
    if (first)
      tag.language = Lower(part);
    else if (part.size() == 4)
      tag.script = Lower(part);
    else if (part.size() == 2 && tag.region.empty())
      for (char c : part) tag.region += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    first = false;
    // Must come before the prefix is removed: npos + 1 wraps to 0, which would remove nothing and
    // loop forever.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return tag;
}

// Accepts either case, so callers upper-case the text before storing it. The cast is needed
// because isalpha is undefined for negative char values.
bool IsRegion(std::string_view text) {
  return text.size() == 2 && std::all_of(text.begin(), text.end(),
                                         [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

SystemLanguage LanguageFromTag(std::string_view text, std::string_view country) {
  const Tag tag = SplitTag(text);
  // The script outranks the region, so "zh-Hans-TW" is simplified. Without a script, a region in
  // the tag outranks the country argument, which is used only as a fallback: "zh" with "hk" is
  // traditional.
  if (tag.language == "zh") {
    if (tag.script == "hant") return SystemLanguage::ChineseTraditional;
    if (tag.script == "hans") return SystemLanguage::ChineseSimplified;
    const std::string region = tag.region.empty() ? Upper(country) : tag.region;
    const bool traditional = std::find(std::begin(kTraditionalChineseRegions), std::end(kTraditionalChineseRegions),
                                       region) != std::end(kTraditionalChineseRegions);
    return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
  }
  for (const auto& entry : kLanguages)
    if (entry.code == tag.language) return entry.language;
  return SystemLanguage::Unknown;
}

Locale ResolveLocale(const std::vector<PreferredLocale>& preferred, std::string_view languageOverride,
                     std::string_view regionOverride) {
  Locale locale;
  for (const auto& entry : preferred) {
    // Assigned on each pass, so the language stays Unknown when no entry matches, and the region
    // then stays empty.
    locale.language = LanguageFromTag(entry.language, entry.country);
    if (locale.language != SystemLanguage::Unknown) {
      if (IsRegion(entry.country)) locale.region = Upper(entry.country);
      break;
    }
  }
  std::string region = locale.region;
  // An override that is not two letters only causes a warning; the device's region stays in force.
  const bool regionGiven = IsRegion(regionOverride);
  if (!regionOverride.empty()) {
    if (regionGiven)
      region = Upper(regionOverride);
    else
      Log::Warn("Ignoring --region " + std::string(regionOverride) + ": not a two-letter region");
  }
  if (!languageOverride.empty()) {
    const Tag tag = SplitTag(languageOverride);
    // "--lang zh --region TW" means traditional Chinese, so the region goes in.
    locale.language = LanguageFromTag(languageOverride, region);
    if (locale.language == SystemLanguage::Unknown)
      Log::Warn("Unknown language " + std::string(languageOverride) + " given with --lang");
    // An explicit region beats the one in the tag. With a device region of US, "--lang pt-BR"
    // gives BR, but adding "--region PT" gives PT.
    if (!tag.region.empty() && !regionGiven) region = tag.region;
  }
  locale.region = region;
  return locale;
}

std::vector<PreferredLocale> SystemPreferredLocales() {
  std::vector<PreferredLocale> list;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return list;
  // The array ends at an entry with a null language. The country may be null too, and a
  // std::string must not be built from that.
  for (const SDL_Locale* entry = locales; entry->language; ++entry)
    list.push_back({entry->language, entry->country ? entry->country : ""});
  // One call frees the array and its strings together, which is why they were copied into the list
  // first.
  SDL_free(locales);
  return list;
}

}  // namespace platform
