/*
 * Checks the helpers that read numbers and '#'-separated id lists out of the global table. Global
 * puts an entry straight into CommonData, so no table text or loading is involved. The tests
 * separate the helpers that complain in the log, GlobalIdList and GlobalIntOr, from TryGlobalInt,
 * which reports failure through an empty optional alone.
 */
#include "foundation/tables/GlobalParams.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/store/StoreFixture.h"
#include "foundation/tables/CommonData.h"
#include "foundation/tables/GlobalJsonObject.h"

namespace foundation {
namespace {

class GlobalParamsTest : public testing_support::StoreFixture {
 protected:
  static void Global(const std::string& key, const std::string& value) {
    GlobalJsonObject entry;
    entry.stringID = key;
    entry.param1 = value;
    CommonData::Instance().GlobalTable.Add(key, entry);
  }
};

TEST_F(GlobalParamsTest, IdListsKeepTheGoodIdsInOrderAndNameTheKeyOfEachBadOne) {
  struct Case {
    const char* text;
    std::vector<int> ids;
    std::size_t complaints;
  };
  // One trailing '#' is accepted, but an empty part between two ids is a complaint. A part with a
  // leading space is refused too, as is 99999999999, which does not fit an int; the ids around a
  // bad part are kept.
  const Case cases[] = {
      {"3#5#8", {3, 5, 8}, 0},
      {"42", {42}, 0},
      {"3#5#", {3, 5}, 0},
      {"", {}, 0},
      {"3##5", {3, 5}, 1},
      {"3#x#5", {3, 5}, 1},
      {"3# 5#-2", {3, -2}, 1},
      {"99999999999#7", {7}, 1},
  };
  for (const Case& c : cases) {
    // The table refuses a key it already holds, so without the reset each later case would still
    // read the text of the first.
    CommonData::Reset();
    logs.clear();
    Global("list", c.text);
    EXPECT_EQ(GlobalIdList("list"), c.ids) << c.text;
    ASSERT_EQ(logs.size(), c.complaints) << c.text;
    for (const std::string& line : logs) EXPECT_NE(line.find("\"list\""), std::string::npos) << line;
  }
}

TEST_F(GlobalParamsTest, MissingListIsEmptyAndLogged) {
  EXPECT_TRUE(GlobalIdList("absent").empty());
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("\"absent\""), std::string::npos);
}

TEST_F(GlobalParamsTest, IntegersAreTriedWithoutThrowing) {
  Global("plain", "12");
  Global("spaced", " 7 ");
  Global("word", "seven");
  EXPECT_EQ(TryGlobalInt("plain"), 12);
  // Spaces around a single integer are accepted, unlike around an id within a list.
  EXPECT_EQ(TryGlobalInt("spaced"), 7);
  EXPECT_EQ(TryGlobalInt("word"), std::nullopt);
  EXPECT_EQ(TryGlobalInt("absent"), std::nullopt);
  EXPECT_TRUE(logs.empty());
  EXPECT_EQ(GlobalIntOr("plain", 3), 12);
  EXPECT_EQ(GlobalIntOr("word", 3), 3);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("\"word\""), std::string::npos);
}

}  // namespace
}  // namespace foundation
