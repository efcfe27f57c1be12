#include <gtest/gtest.h>

#include "foundation/core/FormatError.h"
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

TEST_F(PrefsDataTest, MalformedListTextRaisesAFormatErrorAndKeepsTheText) {
  for (const char* text : {"5,,6", "5,x", "5,", " 5", "99999999999"}) {
    store().SetString("ShopADSSuit", text);
    EXPECT_THROW(prefs().GetIntList("ShopADSSuit"), foundation::FormatError) << text;
    EXPECT_EQ(store().GetString("ShopADSSuit"), text);
  }
}

TEST(PrefsDataUnbound, RaisesInsteadOfCrashing) {
  PrefsData::Reset();
  EXPECT_THROW(PrefsData::Instance().GetInt("x", 0), platform::Error);
  PrefsData::Reset();
}

}  // namespace
