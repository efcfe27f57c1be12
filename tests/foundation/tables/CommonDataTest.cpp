/*
 * Checks that CommonData loads its tables through TableManager and survives missing or damaged
 * ones. A test installs a source function that maps a table name to its text, or to nothing if
 * there is no such table, and then calls InitCommonTable. Made-up tables exercise the order of
 * loading and the complaints, while the last test reads the real content folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/core/FormatError.h"
#include "foundation/tables/CommonData.h"
#include "foundation/tables/TableManager.h"
#include "foundation/store/StoreFixture.h"

namespace {

using foundation::CommonData;
using foundation::TableManager;

class CommonDataTest : public foundation::testing_support::StoreFixture {
 protected:
  void UseTables(std::map<std::string, std::string> tables) {
    tables_ = std::move(tables);
    // The source captures this fixture and is asked again for every table, so the texts live in a
    // member. The base TearDown resets TableManager before the fixture is destroyed.
    TableManager::Instance().SetSource([this](std::string_view name) -> std::optional<std::string> {
      requested.emplace_back(name);
      auto found = tables_.find(std::string(name));
      if (found == tables_.end()) return std::nullopt;
      return found->second;
    });
  }

  std::vector<std::string> requested;

 private:
  std::map<std::string, std::string> tables_;
};

TEST_F(CommonDataTest, LoadsTheCommonTablesInOrderAndGoesOnPastBrokenOnes) {
  UseTables({
      {"deploy_dressup", "[\n{\"ID\":1},\n{\"ID\":1}\n]"},  // duplicate key
      {"global", "[\n{\"stringID\":\"wheelsuitadd\",\"param1\":\" 12 \"}\n]"},
      // "filepath" is missing.
      {"roomfilepath", "[\n{\"ID\":1,\"picName\":\"body\"}\n]"},
      {"total_color", "[\nnot json\n{\"ID\":3,\"colorLabel\":\"FFE0C8\"}\n]"},
      {"task", "[\n{\"ID\":6,\"nameId\":40006}\n]"},
  });
  CommonData& data = CommonData::Instance();
  data.InitCommonTable();
  // The order matters for the log checks below: complaints appear in the order in which the tables
  // are asked for. A name without a text is still requested, and loading goes on after it.
  EXPECT_EQ(requested, (std::vector<std::string>{"deploy_dressup", "global", "filepath", "roomfilepath",
                                                 "total_color", "deploy_shopsuit", "deploy_book", "signin",
                                                 "default_language", "wish", "wishrewards", "task"}));
  EXPECT_EQ(data.DressTableData.size(), 1u);
  EXPECT_EQ(data.GlobalInt("wheelsuitadd"), 12);
  EXPECT_TRUE(data.DressPath.empty());
  EXPECT_EQ(data.RoomPath.At(1).picName, "body");
  EXPECT_EQ(data.BodyColor.At(3).colorLabel, "FFE0C8");
  EXPECT_EQ(data.CollectTextTable.At(6).nameId, 40006);
  EXPECT_EQ(logs[0], "deploy_dressup: line 3: duplicate key 1");
  EXPECT_EQ(logs[1], "filepath: table not found");
  EXPECT_EQ(logs[2], "total_color: line 2: not a JSON object");
}

TEST_F(CommonDataTest, GlobalIntReportsMissingAndMalformedEntries) {
  UseTables({{"global", "[\n{\"stringID\":\"diceawards\",\"param1\":\"1#2\"}\n]"}});
  CommonData::Instance().InitCommonTable();
  // A key that is absent and a text such as "1#2" that is no single number raise different error
  // types.
  EXPECT_THROW(CommonData::Instance().GlobalInt("wheelsuitadd"), platform::Error);
  EXPECT_THROW(CommonData::Instance().GlobalInt("diceawards"), foundation::FormatError);
}

// The shipped tables must load without a single complaint.
TEST_F(CommonDataTest, ContentTablesLoadCleanly) {
  std::filesystem::path folder = std::filesystem::path(DOLLHOUSE_SOURCE_DIR) / "content" / "tables";
  if (!std::filesystem::exists(folder)) GTEST_SKIP() << "no content tables";
  // The folder is captured by reference, so the tables have to be loaded before this test body
  // ends.
  TableManager::Instance().SetSource([&](std::string_view name) -> std::optional<std::string> {
    std::ifstream file(folder / (std::string(name) + ".json"), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  });
  CommonData::Instance().InitCommonTable();
  // The message is evaluated only if the check fails, and then logs has a first entry.
  EXPECT_TRUE(logs.empty()) << logs.front();
  EXPECT_FALSE(CommonData::Instance().DressTableData.empty());
}

}  // namespace
