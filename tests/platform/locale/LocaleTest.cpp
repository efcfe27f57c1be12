/*
 * Checks how a language tag and a country become a system language, and how a list of preferred
 * locales combines with a language and a region given as overrides. LanguageFromTag is tested on
 * its own, then the numeric values of the enum, then ResolveLocale, whose result pairs a language
 * and a region that may come from different sources. The tests share no state, so their order does
 * not matter.
 */
#include "platform/locale/Locale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

struct TagCase {
  const char* tag;
  const char* country;
  SystemLanguage language;
};

TEST(LocaleTest, TagsMapToSystemLanguages) {
  // Rows cover both separators, letter case and a codeset suffix. For Chinese the script beats the
  // region: zh-Hans-HK is Simplified, while zh with hk is Traditional. Given neither, zh is
  // Simplified.
  const TagCase cases[] = {
      {"en", "", SystemLanguage::English},
      {"en-US", "", SystemLanguage::English},
      {"EN_gb.UTF-8", "", SystemLanguage::English},
      {"ru", "RU", SystemLanguage::Russian},
      {"zh-Hans", "", SystemLanguage::ChineseSimplified},
      {"zh-Hant", "", SystemLanguage::ChineseTraditional},
      {"zh-Hans-HK", "", SystemLanguage::ChineseSimplified},
      {"zh-Hant-CN", "", SystemLanguage::ChineseTraditional},
      {"zh", "", SystemLanguage::ChineseSimplified},
      {"zh", "CN", SystemLanguage::ChineseSimplified},
      {"zh", "TW", SystemLanguage::ChineseTraditional},
      {"zh", "hk", SystemLanguage::ChineseTraditional},
      {"zh_TW", "", SystemLanguage::ChineseTraditional},
      {"pt-BR", "", SystemLanguage::Portuguese},
      {"nb", "NO", SystemLanguage::Norwegian},
      {"iw", "", SystemLanguage::Hebrew},
      {"hi", "IN", SystemLanguage::Hindi},
      {"af", "", SystemLanguage::Afrikaans},
      {"vi", "", SystemLanguage::Vietnamese},
      {"C", "", SystemLanguage::Unknown},
      {"xx", "", SystemLanguage::Unknown},
      {"", "", SystemLanguage::Unknown},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LanguageFromTag(c.tag, c.country), c.language) << c.tag << " / " << c.country;
}

// Renumbering the enum fails here. Unknown is 43, not zero, so a zero-initialised value does not
// mean Unknown.
TEST(LocaleTest, ValuesAreTheTablesNumbers) {
  EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
  EXPECT_EQ(static_cast<int>(SystemLanguage::Russian), 30);
  EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseSimplified), 40);
  EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseTraditional), 41);
  EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 43);
}

TEST(LocaleTest, PreferredListAndOverrides) {
  struct Case {
    const char* name;
    std::vector<PreferredLocale> preferred;
    // An empty lang or region means no override, so the preferred list supplies that part.
    const char* lang;
    const char* region;
    SystemLanguage language;
    const char* expectedRegion;
  };
  // The region comes with the entry that supplied the language: xx is skipped together with its
  // ZZ. An override region settles the language if the tag has none (zh with TW), but zh-TW with
  // cn stays Traditional and just reports CN. An unknown override language gives Unknown and does
  // not fall back to the list.
  const Case cases[] = {
      {"first known entry", {{"xx", "ZZ"}, {"ru", "RU"}, {"en", "US"}}, "", "", SystemLanguage::Russian, "RU"},
      {"nothing known", {{"C", ""}}, "", "", SystemLanguage::Unknown, ""},
      {"empty list", {}, "", "", SystemLanguage::Unknown, ""},
      {"lower-case country", {{"en", "gb"}}, "", "", SystemLanguage::English, "GB"},
      {"--lang keeps the system region", {{"ru", "RU"}}, "en", "", SystemLanguage::English, "RU"},
      {"--lang with a region", {{"ru", "RU"}}, "en-US", "", SystemLanguage::English, "US"},
      {"--lang zh-Hant", {{"en", "US"}}, "zh-Hant", "", SystemLanguage::ChineseTraditional, "US"},
      {"--lang zh-Hans", {}, "zh-Hans", "", SystemLanguage::ChineseSimplified, ""},
      {"--lang zh --region TW", {}, "zh", "TW", SystemLanguage::ChineseTraditional, "TW"},
      {"--region wins over the tag", {}, "zh-TW", "cn", SystemLanguage::ChineseTraditional, "CN"},
      {"--region only", {{"en", "US"}}, "", "jp", SystemLanguage::English, "JP"},
      {"bad --region is ignored", {{"en", "US"}}, "", "USA", SystemLanguage::English, "US"},
      {"unknown --lang", {{"en", "US"}}, "klingon", "", SystemLanguage::Unknown, "US"},
  };
  for (const auto& c : cases) {
    const Locale locale = ResolveLocale(c.preferred, c.lang, c.region);
    EXPECT_EQ(locale.language, c.language) << c.name;
    EXPECT_EQ(locale.region, c.expectedRegion) << c.name;
  }
}

}  // namespace
}  // namespace platform
