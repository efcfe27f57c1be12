/*
 * Exercises the typed preference reads and the list appends against a real store on a temporary
 * file. The fixture binds that store before a test body runs, so text planted through store() is
 * what prefs() then reads, and what prefs() writes can be checked in its raw stored form. The
 * captured log lines are used to count complaints about malformed values. The last test stays
 * outside the fixture because it needs an instance with no store bound.
 */
#include <gtest/gtest.h>

#include "foundation/store/PrefsData.h"
#include "foundation/store/StoreFixture.h"

namespace {

using foundation::PrefsData;

class PrefsDataTest : public foundation::testing_support::StoreFixture {
 protected:
  PrefsData& prefs() { return PrefsData::Instance(); }
};

TEST_F(PrefsDataTest, GetIntNeverWritesGetStringStoresItsDefault) {
  EXPECT_EQ(prefs().GetInt("Energy", 4), 4);
  EXPECT_FALSE(prefs().HasKey("Energy"));
  EXPECT_EQ(prefs().GetString("PowerTime", "2020/7/23 17:10:00"), "2020/7/23 17:10:00");
  EXPECT_TRUE(prefs().HasKey("PowerTime"));
  EXPECT_EQ(store().GetString("PowerTime"), "2020/7/23 17:10:00");
  // The stored default from the earlier read wins here, so a later call with a different default
  // has no effect.
  EXPECT_EQ(prefs().GetString("PowerTime", "other"), "2020/7/23 17:10:00");
}

TEST_F(PrefsDataTest, ListsAppendAsCommaJoinedTextWithoutDeDuplication) {
  EXPECT_TRUE(prefs().GetIntList("SigninItem").empty());
  prefs().SetList("SigninItem", 5);
  prefs().SetList("SigninItem", 5);
  prefs().SetList("SigninItem", 12);
  prefs().SetList("SigninItem", -3);
  EXPECT_EQ(store().GetString("SigninItem"), "5,5,12,-3");
  EXPECT_EQ(prefs().GetIntList("SigninItem"), (std::vector<int>{5, 5, 12, -3}));
  prefs().Delete("SigninItem");
  EXPECT_FALSE(prefs().HasKey("SigninItem"));
  EXPECT_TRUE(prefs().GetIntList("SigninItem").empty());
}

TEST_F(PrefsDataTest, AnEmptyStoredListReadsEmptyAndAppendsWithoutALeadingComma) {
  store().SetString("TaskItem", "");
  EXPECT_TRUE(prefs().GetIntList("TaskItem").empty());
  prefs().SetList("TaskItem", 7);
  EXPECT_EQ(store().GetString("TaskItem"), "7");
}

TEST_F(PrefsDataTest, MalformedTypedValuesReadAsTheDefaultWithOneLineNamingTheKey) {
  struct Case {
    const char* key;
    const char* text;
  };
  // One bad element spoils a whole list: "5,x" reads as empty, not as {5}. The last text is all
  // digits but exceeds a 32-bit int.
  const Case lists[] = {{"RoomTypeItem", "1,,x"}, {"ShopADSSuit", "5,x"}, {"SigninItem", "5,"},
                        {"TaskItem", " 5"},       {"CollectWord", "99999999999"}};
  for (const Case& c : lists) {
    SCOPED_TRACE(c.key);
    store().SetString(c.key, c.text);
    EXPECT_TRUE(prefs().GetIntList(c.key).empty());
    // The repeated read is deliberate: together with the count below it shows that a key is
    // reported once, however often it is read.
    EXPECT_TRUE(prefs().GetIntList(c.key).empty());
    EXPECT_EQ(store().GetString(c.key), c.text) << "the stored text is left for a look later";
  }
  store().SetString("Signin", "not a date");
  EXPECT_FALSE(prefs().GetDate("Signin"));
  EXPECT_FALSE(prefs().GetDate("Signin"));
  EXPECT_FALSE(prefs().GetDate("NeverStored"));

  for (const Case& c : lists) {
    int lines = 0;
    for (const auto& line : logs)
      if (line.find(std::string("\"") + c.key + "\"") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1) << c.key;
  }
}

TEST_F(PrefsDataTest, AnIntegerOutOfItsRangeIsClamped) {
  store().SetInt("RoomPos", 2147483600);
  EXPECT_EQ(prefs().GetIntInRange("RoomPos", 0, 0, 299), 299);
  store().SetInt("RoomPos", -5);
  EXPECT_EQ(prefs().GetIntInRange("RoomPos", 0, 0, 299), 0);
  store().SetInt("RoomPos", 40);
  EXPECT_EQ(prefs().GetIntInRange("RoomPos", 0, 0, 299), 40);
}

TEST(PrefsDataUnbound, RaisesInsteadOfCrashing) {
  // Dropping the instance first makes the outcome independent of whatever an earlier test bound.
  PrefsData::Reset();
  EXPECT_THROW(PrefsData::Instance().GetInt("x", 0), platform::Error);
  PrefsData::Reset();
}

}  // namespace
