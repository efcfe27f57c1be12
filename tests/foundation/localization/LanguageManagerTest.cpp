/*
 * Checks how the player's language picks a text table and what a lookup answers when a row or a
 * table is lacking. The fixture serves JSON tables from a map through the table source; CommonData
 * loads the list of languages, LanguageManager::Init then chooses a row and fills LanguageData,
 * and Text answers from it. That order matters: a test that edits the map resets CommonData and
 * loads again before Init. Sticker picture names and text components built from templates follow
 * the same choice.
 */
#include "foundation/localization/LanguageManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "foundation/app/GameComponents.h"
#include "foundation/localization/LanguageText.h"
#include "foundation/localization/RoomPictureName.h"
#include "foundation/store/StoreFixture.h"
#include "foundation/tables/CommonData.h"
#include "foundation/tables/TableManager.h"
#include "platform/core/Error.h"
#include "platform/scene/Scene.h"
#include "platform/template/BuiltinComponents.h"
#include "platform/template/Template.h"
#include "platform/ui/Text.h"

namespace {

using foundation::CommonData;
using foundation::LanguageManager;
using platform::SystemLanguage;

class LanguageManagerTest : public foundation::testing_support::StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    LanguageManager::Reset();
    // A row's ID is one above the language's number: the Chinese values 6, 40 and 41 in a later
    // test belong to rows 7, 41 and 42. Two rows may name the same table, as 7 and 41 do.
    tables_ = {
        {"default_language", "[\n"
                             R"({"ID":7,"stringID":"Chinese","jsonName":"language_cn"})" ",\n"
                             R"({"ID":11,"stringID":"English","jsonName":"language_en"})" ",\n"
                             R"({"ID":41,"stringID":"ChineseSimplified","jsonName":"language_cn"})" ",\n"
                             R"({"ID":42,"stringID":"ChineseTraditional","jsonName":"language_tw"})" "\n]"},
        {"language_en", "[\n" R"({"ID":10001,"text":"Hello"})" "\n]"},
        {"language_cn", "[\n" R"({"ID":10001,"text":"你好"})" "\n]"},
        {"language_tw", "[\n" R"({"ID":10001,"text":"妳好"})" "\n]"},
    };
    // The map is read at each call, so a test can change tables_ and load again without setting a
    // new source. An unknown name gives nullopt rather than an empty table.
    foundation::TableManager::Instance().SetSource([this](std::string_view name) -> std::optional<std::string> {
      auto found = tables_.find(std::string(name));
      if (found == tables_.end()) return std::nullopt;
      return found->second;
    });
    CommonData::Instance().InitCommonTable();
  }
  void TearDown() override {
    LanguageManager::Reset();
    StoreFixture::TearDown();
  }

  std::map<std::string, std::string> tables_;
};

TEST_F(LanguageManagerTest, TheSystemLanguageChoosesItsRowAndAMissingRowReadsEnglish) {
  struct Case {
    SystemLanguage language;
    const char* text;
  };
  const Case cases[] = {
      {SystemLanguage::English, "Hello"},             // row 11
      {SystemLanguage::ChineseSimplified, "你好"},    // row 41
      {SystemLanguage::Chinese, "你好"},              // row 7
      {SystemLanguage::ChineseTraditional, "妳好"},   // row 42
      {SystemLanguage::Japanese, "Hello"},            // no row 23
      {SystemLanguage::Unknown, "Hello"},             // no row 44
  };
  for (const Case& c : cases) {
    // Init runs again on the same instance, so each case also has to displace the texts of the one
    // before.
    LanguageManager::Instance().Init(c.language);
    EXPECT_EQ(LanguageManager::Instance().Text(10001), c.text) << int(c.language);
    EXPECT_EQ(CommonData::Instance().LanguageData.size(), 1u) << "the table is replaced, not merged";
  }
}

// Words are drawn into a sticker's picture, so each language table has its own.
TEST_F(LanguageManagerTest, AWordStickerIsThePictureOfTheShownTexts) {
  using foundation::RoomMoveType;
  struct Case {
    SystemLanguage language;
    const char* word;
  };
  const Case cases[] = {
      {SystemLanguage::English, "15001_en"},
      {SystemLanguage::ChineseSimplified, "15001_cn"},
      {SystemLanguage::ChineseTraditional, "15001_tw"},
      {SystemLanguage::Japanese, "15001_en"},  // no row: the English texts
  };
  for (const Case& c : cases) {
    LanguageManager::Instance().Init(c.language);
    // The ending follows the table in use, so language_tw goes with 15001_tw; the Decorate picture
    // below keeps its plain number.
    EXPECT_EQ(foundation::RoomPictureName(15001, RoomMoveType::Word), c.word) << int(c.language);
    EXPECT_EQ(foundation::RoomPictureName(13001, RoomMoveType::Decorate), "13001") << int(c.language);
  }
}

TEST_F(LanguageManagerTest, AMissingIdShowsTheIdAndIsLoggedOnce) {
  LanguageManager::Instance().Init(SystemLanguage::English);
  logs.clear();
  EXPECT_EQ(LanguageManager::Instance().Text(99999), "99999");
  EXPECT_EQ(LanguageManager::Instance().Text(99999), "99999");
  EXPECT_EQ(LanguageManager::Instance().Text(-5), "-5");
  // Three lookups give two lines: 99999 is logged at its first miss, and -5 is another id with its
  // own line.
  EXPECT_EQ(logs.size(), 2u);
}

TEST_F(LanguageManagerTest, AnIdThePlayersTableLacksReadsEnglishThenTheId) {
  tables_["language_en"] = "[\n" R"({"ID":10001,"text":"Hello"})" ",\n" R"({"ID":10940,"text":"Not saved"})" "\n]";
  // SetUp has loaded CommonData from the old map, so it is dropped and loaded anew after the edit.
  CommonData::Reset();
  CommonData::Instance().InitCommonTable();
  LanguageManager::Instance().Init(SystemLanguage::ChineseSimplified);
  EXPECT_EQ(LanguageManager::Instance().Text(10001), "你好");
  // 10940 stands in the English table alone and is filled in from there, while 10001 keeps its
  // Chinese text although English has it too. 10949 is in neither and shows as its number.
  EXPECT_EQ(LanguageManager::Instance().Text(10940), "Not saved");
  EXPECT_EQ(LanguageManager::Instance().Text(10949), "10949");
  ASSERT_NE(CommonData::Instance().LanguageData.Find(10940), nullptr) << "direct readers of the table see it too";
}

TEST_F(LanguageManagerTest, WithoutAnEnglishRowNothingIsLoadedAndLookupsStillAnswer) {
  tables_["default_language"] = "[\n" R"({"ID":41,"stringID":"ChineseSimplified","jsonName":"language_cn"})" "\n]";
  CommonData::Reset();
  CommonData::Instance().InitCommonTable();
  // French has no row, and the English fallback has none either, so Init must leave the table
  // empty without failing.
  LanguageManager::Instance().Init(SystemLanguage::French);
  EXPECT_TRUE(CommonData::Instance().LanguageData.empty());
  EXPECT_EQ(LanguageManager::Instance().Text(10001), "10001");
}

TEST_F(LanguageManagerTest, OnlyTheThreeChineseValuesChooseTheCnPicture) {
  for (int value = 0; value <= 43; ++value) {
    bool chinese = value == 6 || value == 40 || value == 41;
    EXPECT_EQ(LanguageManager::IsChinese(SystemLanguage(value)), chinese) << value;
  }
  platform::Scene scene;
  platform::Node* bg = scene.root().AddChild("BG");
  platform::Node* cn = bg->AddChild("cn");
  platform::Node* en = bg->AddChild("en");
  // Traditional script shares the cn picture. The second call reverses both nodes, so a call has
  // to set the node it hides as well as the one it shows.
  LanguageManager::SelectLanguageNode(*bg, SystemLanguage::ChineseTraditional);
  EXPECT_TRUE(cn->activeSelf());
  EXPECT_FALSE(en->activeSelf());
  LanguageManager::SelectLanguageNode(*bg, SystemLanguage::German);
  EXPECT_FALSE(cn->activeSelf());
  EXPECT_TRUE(en->activeSelf());
}

TEST_F(LanguageManagerTest, LanguageTextSetsItsTextWhenTheTemplateIsBuilt) {
  // The text is filled in while the template is built, so the language has to be chosen first.
  // Both component sets are registered before Parse is given the registry.
  LanguageManager::Instance().Init(SystemLanguage::ChineseSimplified);
  platform::ComponentRegistry registry;
  platform::RegisterBuiltinComponents(registry);
  foundation::RegisterGameComponents(registry);
  auto layout = platform::Template::Parse(R"({"name": "Tip", "children": [
      {"name": "Text", "components": [{"type": "Text", "text": "placeholder"}, {"type": "LanguageText", "id": 10001}]},
      {"name": "Lost", "components": [{"type": "Text"}, {"type": "LanguageText", "id": 4242}]}]})",
                                          "Tip.json", registry);
  platform::Scene scene;
  platform::Node* tip = layout.Instantiate(scene.root(), {});
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->Find("Text")->Get<platform::ui::Text>()->text(), "你好");
  EXPECT_EQ(tip->Find("Lost")->Get<platform::ui::Text>()->text(), "4242");

  // Mistakes surface at parse, before a node exists: this layout has no id, the next one carries
  // an extra key.
  EXPECT_THROW(platform::Template::Parse(R"({"name": "X", "components": [{"type": "LanguageText"}]})", "X.json", registry),
               platform::Error);
  EXPECT_THROW(platform::Template::Parse(R"({"name": "X", "components": [{"type": "LanguageText", "id": 1, "idd": 2}]})",
                                         "X.json", registry),
               platform::Error);
}

}  // namespace
