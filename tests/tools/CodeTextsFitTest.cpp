// The texts the code puts into a layout's boxes, which the content linter
// cannot see: each laid out with the game's fonts at its real size in its
// real box, in every language, as the linter does for language texts.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "pipeline/ContentBuilder.h"
#include "pipeline/ContentSources.h"
#include "pipeline/ContentTables.h"
#include "pipeline/LayoutScan.h"
#include "pipeline/LayoutSizes.h"
#include "pipeline/TextFit.h"
#include "platform/text/FontCache.h"

namespace {

using pipeline::TextBox;

const std::filesystem::path kContent = std::filesystem::path(DOLLHOUSE_SOURCE_DIR) / "content";

// A box and where its texts come from: language ids, or a column of a table.
struct CodeText {
  const char* layout;
  const char* path;
  std::vector<int> languageIds;
  const char* table = nullptr;
  const char* column = nullptr;
  // What the code puts for "{0}" at its longest.
  const char* filling = nullptr;
  // Texts named by a column of language ids: each is the whole text, or,
  // with languageIds, what the code puts for "{0}" in the same language.
  const char* namesTable = nullptr;
  const char* namesColumn = nullptr;
};

std::string Filled(std::string text, const char* filling) {
  if (auto at = text.find("{0}"); filling && at != std::string::npos) text.replace(at, 3, filling);
  return text;
}

const CodeText kCodeTexts[] = {
    // The book's buttons: watch an advert, sign in, wish.
    {"BookItem", "BookItem/ToBuy/Text", {10034, 10133, 10191}},
    {"BookItem", "BookItem/OneDress/Text", {10014}},
    // A kept princess's name in the doll list.
    {"RoomGridBodyItem", "RoomGridBodyItem/InputField/Text", {10341, 10342, 10343, 10344, 10345}},
    // The wish details' marks on items not won yet.
    {"WishItem", "WishItem/mask/Text", {10183}},
    {"WishRareItem", "WishRareItem/mask/Text", {10183}},
    // The contact window's entries, as the table writes them.
    {"ContactItem", "ContactItem/nameText", {}, "commune", "socialname"},
    {"ContactItem", "ContactItem/urlNameText", {}, "commune", "linkName"},
    // Where a backup was saved, by the name of its file.
    {"Toast", "Toast/Text", {10971}, nullptr, nullptr, "dollhouse-backup-2027-12-31-2359-12.zip"},
    // Dress items by name: in the odds lists, and in the windows that give one.
    // The wish's lines put the name alone on their second line, as the lucky box's
    // lines show it, so these cover both lists.
    {"OddsItem", "OddsItem/Name", {10933, 10934}, nullptr, nullptr, nullptr, "deploy_dressup", "namelang"},
    {"AdsCongratulaWindow", "AdsCongratulaWindow/BG/Won", {10957}, nullptr, nullptr, nullptr, "deploy_dressup", "namelang"},
    {"LuckyPanel", "LuckyPanel/BG/Yes/Won", {10957}, nullptr, nullptr, nullptr, "deploy_dressup", "namelang"},
};

// The texts a names column gives in one language.
std::vector<std::string> Names(const pipeline::ContentTables& tables, const CodeText& c, const std::string& language) {
  std::vector<std::string> names;
  if (const pipeline::LoadedTable* table = c.namesTable ? tables.Find(c.namesTable) : nullptr)
    for (const pipeline::TableRecord& record : table->records)
      if (const nlohmann::json* text = tables.Record(language, pipeline::IntField(record.value, c.namesColumn));
          text && text->contains("text"))
        names.push_back((*text)["text"].get<std::string>());
  return names;
}

class CodeTextsFit : public testing::TestWithParam<CodeText> {};

TEST_P(CodeTextsFit, InEveryLanguage) {
  const CodeText& c = GetParam();
  pipeline::Diagnostics out;
  const pipeline::ContentSources sources = pipeline::ContentSources::Scan(kContent, out);
  const pipeline::ContentTables tables = pipeline::ContentTables::Load(sources, out);
  std::vector<std::string> fallbacks(std::begin(pipeline::ContentBuilder::kDefaultFallbackFonts),
                                     std::end(pipeline::ContentBuilder::kDefaultFallbackFonts));
  auto fonts = platform::FontCache::Open(pipeline::ContentBuilder::kDefaultFont, fallbacks);
  if (!fonts) GTEST_SKIP() << "the game font is not installed";

  const std::string file = "layouts/" + std::string(c.layout) + ".json";
  std::ifstream in(kContent / file);
  std::stringstream text;
  text << in.rdbuf();
  const pipeline::LayoutScan scan = pipeline::LayoutScan::Read(text.str());
  pipeline::Diagnostics sizes;
  const std::vector<TextBox> boxes = pipeline::LayoutSizes::Check(file, text.str(), scan.root(), sizes);
  const TextBox* box = nullptr;
  for (const TextBox& b : boxes)
    if (b.path == c.path) box = &b;
  ASSERT_NE(box, nullptr) << "no text at " << c.path;

  int checked = 0;
  for (const std::string& language : tables.languageTables()) {
    const std::vector<std::string> names = Names(tables, c, language);
    for (int id : c.languageIds)
      if (const nlohmann::json* record = tables.Record(language, id); record && record->contains("text")) {
        const std::string label = "text " + std::to_string(id) + " (" + language + ")";
        const std::string text = (*record)["text"].get<std::string>();
        if (c.namesTable)
          for (const std::string& name : names) pipeline::TextFit::CheckText(file, *box, Filled(text, name.c_str()), label, *fonts, out);
        else
          pipeline::TextFit::CheckText(file, *box, Filled(text, c.filling), label, *fonts, out);
        ++checked;
      }
    if (c.languageIds.empty())
      for (const std::string& name : names) {
        pipeline::TextFit::CheckText(file, *box, name, std::string(c.namesTable) + " name (" + language + ")", *fonts, out);
        ++checked;
      }
  }
  if (c.table)
    if (const pipeline::LoadedTable* table = tables.Find(c.table))
      for (const pipeline::TableRecord& record : table->records) {
        pipeline::TextFit::CheckText(file, *box, pipeline::TextField(record.value, c.column),
                                     std::string(c.table) + " line " + std::to_string(record.line), *fonts, out);
        ++checked;
      }
  EXPECT_GT(checked, 0) << "no text found for " << c.path;
  std::vector<std::string> problems;
  for (const auto& d : out.all()) problems.push_back(d.Text());
  EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
}

INSTANTIATE_TEST_SUITE_P(Layouts, CodeTextsFit, testing::ValuesIn(kCodeTexts), [](const auto& info) {
  std::string name = std::string(info.param.layout) + "_" + info.param.path;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
});

}  // namespace
