/*
 * Checks how TableManager::ReadTable turns table text into records. The text is line-based: the
 * first and last lines frame the table, and each line between them should hold one JSON object,
 * whose members are matched to fields through the record's Info. A bad line costs that one record
 * and one log entry, never the rest of the table. The tests with int keys go through Read, which
 * parses the same text in two ways and requires equal keys and complaints, so a case covers both
 * ways at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/tables/DiceMapJsonObject.h"
#include "foundation/tables/DressJsonObject.h"
#include "foundation/tables/GlobalJsonObject.h"
#include "foundation/tables/RecordInfo.h"
#include "foundation/tables/SuitJsonObject.h"
#include "foundation/tables/TableManager.h"
#include "foundation/tables/WishSuitTable.h"
#include "platform/bundle/Bundle.h"
#include "platform/core/Log.h"

namespace {

using foundation::Table;
using foundation::TableManager;

// Defaults no read value could leave behind by chance.
struct Defaults {
  int ID = 0;
  int count = 7;
  short small = 9;
  float scale = 1.5f;
  bool shown = true;
  std::string name = "kept";

  // The reader finds fields through this list, so a member missing from it would count as unknown
  // and be skipped. Both objects are static because callers receive a reference that outlives the
  // call.
  static const foundation::RecordInfo& Info() {
    static constexpr foundation::FieldInfo fields[] = {
        RECORD_FIELD(Defaults, ID),    RECORD_FIELD(Defaults, count), RECORD_FIELD(Defaults, small),
        RECORD_FIELD(Defaults, scale), RECORD_FIELD(Defaults, shown), RECORD_FIELD(Defaults, name),
    };
    static constexpr foundation::RecordInfo info{fields};
    return info;
  }
};

class TableReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = platform::Log::SetSink([this](platform::LogLevel, std::string_view m) { logs.emplace_back(m); });
  }
  void TearDown() override { platform::Log::SetSink(std::move(previous_)); }

  // Read as the bundle hands a table over (parsed where it lies, in a string
  // with spare room past it) and from a tight copy: both must agree.
  template <typename T>
  Table<int, T> Read(const std::string& text) {
    std::string roomy;
    // The reserve comes before the assignment, which keeps the capacity as the text fits into it.
    // The spare room is then measured from the string itself, so the reader is told no more than
    // there is.
    roomy.reserve(text.size() + platform::Bundle::kTextSpare);
    roomy = text;
    Table<int, T> table;
    TableManager::ReadTable("t", roomy, table, roomy.capacity() - roomy.size());
    // Taking the log here leaves it empty for the second parse, so that the two sets of complaints
    // can be compared.
    const std::vector<std::string> inPlace = std::exchange(logs, {});
    Table<int, T> copied;
    TableManager::ReadTable("t", text, copied);
    EXPECT_EQ(Keys(copied), Keys(table)) << text;
    EXPECT_EQ(logs, inPlace) << text;
    // Callers see the complaints of one parse, not of both; a test that expects one entry would
    // otherwise find two.
    logs = inPlace;
    return table;
  }
  std::vector<int> Keys(const auto& table) {
    std::vector<int> keys;
    // Iteration follows the order of adding, so the result also shows the order of the lines.
    for (const auto& [key, record] : table) keys.push_back(key);
    return keys;
  }

  std::vector<std::string> logs;

 private:
  platform::Log::Sink previous_;
};

TEST_F(TableReaderTest, LineLayouts) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<int> keys;
  };
  const Case cases[] = {
      {"one record, no final line break", "[\n{\"ID\":4}\n]", {4}},
      {"separating commas", "[\n{\"ID\":1},\n{\"ID\":2}\n]", {1, 2}},
      {"CR LF line ends", "[\r\n{\"ID\":1},\r\n{\"ID\":2}\r\n]", {1, 2}},
      {"line breaks after the last bracket", "[\n{\"ID\":1}\n]\n\n", {1}},
      {"first and last line skipped whatever they hold", "{\"ID\":8}\n{\"ID\":1}\n{\"ID\":9}", {1}},
      {"two lines", "[\n]", {}},
      {"one line", "[{\"ID\":1}]", {}},
      {"empty", "", {}},
      {"text after the first value", "[\n{\"ID\":1}, {\"ID\":2}\n{\"ID\":3} trailing words\n]", {1, 3}},
      {"braces inside strings", "[\n{\"stringID\":\"a}b\\\"{\",\"ID\":6}, // x\n]", {6}},
      {"file order is kept", "[\n{\"ID\":30},\n{\"ID\":10},\n{\"ID\":20}\n]", {30, 10, 20}},
      {"no ID means key 0", "[\n{\"isNew\":true}\n]", {0}},
  };
  for (const Case& c : cases) {
    logs.clear();
    EXPECT_EQ(Keys(Read<foundation::DressJsonObject>(c.text)), c.keys) << c.name;
    EXPECT_TRUE(logs.empty()) << c.name << ": " << (logs.empty() ? "" : logs[0]);
  }
}

TEST_F(TableReaderTest, MembersFillFieldsByNameAndAbsentOnesKeepDefaults) {
  auto table = Read<foundation::DressJsonObject>(
      "[\n"
      "{\"ID\":101,\"stringID\":\"\\u4e2d\\\"q\\\"\",\"BigEquipTypeID\":11,\"isShowStore\":true,"
      "\"SmallEquipType\":-7,\"layerIndex01\":32767,\"aminType\":2,\"tim_Delay\":0.25,\"num_frames\":8.0,"
      "\"tim_frames\":2,\"loop_Sum\":-1,\"colorId\":null,\"unknown\":{\"deep\":[1,{\"x\":2}]}},\n"
      "{\"ID\":102,\"isUnlock\":1,\"isNew\":0}\n"
      "]");
  // The first record mixes forms a field must accept: 8.0 for an integer, 2 for a float, an
  // escaped character, a null, and an unknown member with nested values to step over. The second
  // gives booleans as 1 and 0 and leaves the other fields at their defaults.
  ASSERT_EQ(table.size(), 2u);
  const auto& full = table.At(101);
  EXPECT_EQ(full.stringID, "中\"q\"");
  EXPECT_EQ(full.BigEquipTypeID, foundation::BigEquipType::Dress);
  EXPECT_TRUE(full.isShowStore);
  EXPECT_EQ(full.SmallEquipType, -7);
  EXPECT_EQ(full.layerIndex01, 32767);
  EXPECT_EQ(full.aminType, foundation::AnimType::Yoyo);
  EXPECT_FLOAT_EQ(full.tim_Delay, 0.25f);
  EXPECT_EQ(full.num_frames, 8);
  EXPECT_FLOAT_EQ(full.tim_frames, 2.0f);
  EXPECT_EQ(full.loop_Sum, -1);
  EXPECT_EQ(full.colorId, 0);
  const auto& sparse = table.At(102);
  EXPECT_TRUE(sparse.isUnlock);
  EXPECT_FALSE(sparse.isNew);
  EXPECT_EQ(sparse.BigEquipTypeID, foundation::BigEquipType{});
  EXPECT_EQ(sparse.stringID, "");
  EXPECT_FLOAT_EQ(sparse.tim_Delay, 0.0f);
  EXPECT_TRUE(logs.empty());
}

TEST_F(TableReaderTest, MembersInAnyOrderFromLineToLine) {
  // Each member is tried first against the one at its place in the line
  // before: a changed order, a name one byte longer or shorter, an escaped
  // name, an empty or a long unknown name must still land where they belong.
  auto table = Read<Defaults>(
      "[\n"
      "{\"ID\":1,\"count\":2,\"name\":\"a\"},\n"
      "{\"count\":3,\"ID\":2,\"name\":\"b\"},\n"
      "{\"ID\":3,\"IDx\":50,\"count\":4},\n"
      "{\"ID\":4,\"coun\":50,\"count\":5,\"names\":\"x\"},\n"
      "{\"I\\u0044\":5,\"count\":6,\"nam\":\"y\"},\n"
      "{\"ID\":6,\"an_unknown_member_longer_than_any_field\":1,\"count\":7},\n"
      "{\"ID\":7,\"an_unknown_member_longer_than_any_field\":1,\"count\":8},\n"
      "{\"ID\":8,\"\":1,\"count\":9},\n"
      "{\"ID\":9,\"\":1,\"count\":10,\"name\":\"c\"},\n"
      "{\"ID\":10,\"count\":11,\"name\":\"d\",\"count\":12}\n"
      "]");
  struct Want {
    int id, count;
    const char* name;
  };
  // Near misses must not hit a field: IDx and coun carry 50, yet record 3 keeps its ID and record
  // 4 its count of 5. A member given twice takes its last value, so record 10 ends with 12 rather
  // than 11.
  const Want wants[] = {{1, 2, "a"},     {2, 3, "b"},    {3, 4, "kept"},  {4, 5, "kept"}, {5, 6, "kept"},
                        {6, 7, "kept"},  {7, 8, "kept"}, {8, 9, "kept"},  {9, 10, "c"},   {10, 12, "d"}};
  ASSERT_EQ(table.size(), std::size(wants));
  for (const Want& want : wants) {
    EXPECT_EQ(table.At(want.id).count, want.count) << want.id;
    EXPECT_EQ(table.At(want.id).name, want.name) << want.id;
  }
  EXPECT_TRUE(logs.empty());
}

TEST_F(TableReaderTest, NullMembersKeepEveryKindOfDefault) {
  auto table = Read<Defaults>(
      "[\n{\"ID\":1,\"count\":null,\"small\":null,\"scale\":null,\"shown\":null,\"name\":null}\n]");
  // These defaults differ from zero, false and empty, so a null stored as a zero value would show
  // up here.
  const Defaults& kept = table.At(1);
  EXPECT_EQ(kept.count, 7);
  EXPECT_EQ(kept.small, 9);
  EXPECT_FLOAT_EQ(kept.scale, 1.5f);
  EXPECT_TRUE(kept.shown);
  EXPECT_EQ(kept.name, "kept");
  EXPECT_TRUE(logs.empty());
}

TEST_F(TableReaderTest, NestedRecordsAndIntegerArrays) {
  auto suits = Read<foundation::SuitJsonObject>("[\n{\"ID\":3,\"group\":{\"suitId\":[10101,10102]}}\n]");
  EXPECT_EQ(suits.At(3).group.suitId, (std::vector<int>{10101, 10102}));
  // An empty array is a valid value and yields an empty vector without a complaint.
  auto wishes = Read<foundation::WishSuitTable>("[\n{\"ID\":1,\"name\":500,\"group\":{\"suitId\":[]}}\n]");
  EXPECT_EQ(wishes.At(1).name, 500);
  EXPECT_TRUE(wishes.At(1).group.suitId.empty());
  auto map = Read<foundation::DiceMapJsonObject>(
      "[\n{\"ID\":0,\"gridType\":8,\"awardType\":8,\"language\":[7,8],\"group\":[1],\"ceiling\":true}\n]");
  const auto& tile = map.At(0);
  EXPECT_EQ(tile.gridType, foundation::GridInstanceType::GoldMore);
  EXPECT_EQ(tile.awardType, foundation::DiceAwardType::GoldMore);
  EXPECT_EQ(tile.language, (std::vector<int>{7, 8}));
  EXPECT_EQ(tile.group, (std::vector<int>{1}));
  EXPECT_TRUE(tile.ceiling);
  EXPECT_TRUE(logs.empty());
}

TEST_F(TableReaderTest, BadLinesAreLoggedAndSkippedTheRestLoads) {
  struct Case {
    const char* line;
    const char* reason;
  };
  // An empty line between records is an error, unlike one after the closing bracket. The limits
  // are those of the field: 40000 exceeds the 32767 of a 16-bit field, 3000000000 the 2147483647
  // of an int, and 1e300 the range of a float.
  const Case cases[] = {
      {"", "not a JSON object"},
      {"[1,2]", "not a JSON object"},
      {"{\"ID\":5,", "invalid JSON"},
      {"{\"ID\":\"5\"}", "member \"ID\": expected a number"},
      {"{\"ID\":1.5}", "member \"ID\": expected a whole number, not 1.5"},
      {"{\"ID\":3000000000}", "member \"ID\": 3000000000 is out of range for an int field"},
      {"{\"ID\":5,\"SmallEquipType\":40000}", "member \"SmallEquipType\": 40000 is out of range for a 16-bit field"},
      {"{\"ID\":5,\"isNew\":\"yes\"}", "member \"isNew\": expected true or false"},
      {"{\"ID\":5,\"stringID\":7}", "member \"stringID\": expected text"},
      {"{\"ID\":5,\"tim_Delay\":1e300}", "out of range for a float field"},
  };
  for (const Case& c : cases) {
    logs.clear();
    auto table = Read<foundation::DressJsonObject>(std::string("[\n{\"ID\":1},\n") + c.line + "\n{\"ID\":2}\n]");
    EXPECT_EQ(Keys(table), (std::vector<int>{1, 2})) << c.line;
    ASSERT_EQ(logs.size(), 1u) << c.line;
    EXPECT_EQ(logs[0].rfind("t: line 3: ", 0), 0u) << logs[0];
    EXPECT_NE(logs[0].find(c.reason), std::string::npos) << logs[0];
  }
}

// Good texts are read whole; lines that do not hold one record each read as
// they would alone, in any place.
TEST_F(TableReaderTest, ARecordOverTwoLinesOrTwoOnOneReadLineByLine) {
  struct Case {
    const char* text;
    std::vector<int> keys;
    std::vector<std::string> logs;
  };
  const Case cases[] = {
      {"[\n{\"ID\":1},\n{\"ID\":2,\n\"isNew\":true},\n{\"ID\":3}\n]",
       {1, 3},
       {"t: line 3: invalid JSON", "t: line 4: not a JSON object"}},
      {"[\n{\"ID\":1},\n{\"I\\u0044\":5},\n{\"ID\":3}, {\"ID\":4},\n{\"ID\":6},\n{\"ID\":2,\n\"isNew\":true}\n]",
       {1, 5, 3, 6},
       {"t: line 6: invalid JSON", "t: line 7: not a JSON object"}},
  };
  for (const Case& c : cases) {
    logs.clear();
    auto table = Read<foundation::DressJsonObject>(c.text);
    EXPECT_EQ(Keys(table), c.keys) << c.text;
    ASSERT_EQ(logs.size(), c.logs.size()) << c.text;
    // Just the start is compared, which lets a message carry further detail after the reason.
    for (std::size_t i = 0; i < logs.size(); ++i) EXPECT_EQ(logs[i].rfind(c.logs[i], 0), 0u) << logs[i];
  }
}

TEST_F(TableReaderTest, NestedBadValuesNameTheElement) {
  auto map = Read<foundation::DiceMapJsonObject>("[\n{\"ID\":0,\"language\":[7,\"x\"]}\n]");
  EXPECT_TRUE(map.empty());
  // Elements are counted from 0, so "x" is element 1. The whole record is dropped rather than kept
  // with a shortened array.
  EXPECT_EQ(logs, (std::vector<std::string>{"t: line 2: member \"language\": element 1: expected a number"}));
}

TEST_F(TableReaderTest, ADuplicateKeyKeepsTheFirstRecordAndLoadsTheRest) {
  auto table = Read<foundation::DressJsonObject>(
      "[\n{\"ID\":1,\"isNew\":true},\n{\"ID\":1,\"isNew\":false},\n{\"ID\":2}\n]");
  EXPECT_EQ(Keys(table), (std::vector<int>{1, 2}));
  EXPECT_TRUE(table.At(1).isNew);
  // The second row is refused, not merged: isNew stays true as in the first, and the row after it
  // still loads.
  EXPECT_EQ(logs, (std::vector<std::string>{"t: line 3: duplicate key 1"}));
}

TEST_F(TableReaderTest, TextKeyedTablesUseStringID) {
  Table<std::string, foundation::GlobalJsonObject> table;
  TableManager::ReadTable("global", "[\n{\"stringID\":\"wheelsuitadd\",\"param1\":\"5\"},\n"
                                    "{\"stringID\":\"wheelsuitadd\",\"param1\":\"6\"}\n]", table);
  EXPECT_EQ(table.At("wheelsuitadd").param1, "5");
  // A text key is quoted in the complaint, a number key is not.
  EXPECT_EQ(logs, (std::vector<std::string>{"global: line 3: duplicate key \"wheelsuitadd\""}));
}

TEST_F(TableReaderTest, AMissingRowIsAnError) {
  auto table = Read<foundation::DressJsonObject>("[\n{\"ID\":1}\n]");
  // Find is for rows that may be missing and returns null; At is for rows that must exist and
  // throws.
  EXPECT_EQ(table.Find(2), nullptr);
  EXPECT_THROW(table.At(2), platform::Error);
}

}  // namespace
