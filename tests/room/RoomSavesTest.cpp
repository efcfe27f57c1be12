// The room screen against damaged saves and stored values: dolls keep
// their files as they are, a damaged doll can still be seen and deleted,
// bad stored values never stop the screen, and a screen that cannot open
// leaves the room in place.
#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>

#include "RoomWorld.h"
#include "foundation/time/DateTime.h"
#include "platform/files/AtomicFile.h"
#include "platform/ui/InputField.h"

namespace room::testing_support {
namespace {

// Path from the panel root to the parent of the doll cells. Child 0 is the add button, so the
// newest doll is child 1.
constexpr const char* kDollList = "UI/Scroll/Vertical/RoomBodyVerticalItem(Clone)/Viewport/Content";

class RoomSavesTest : public RoomWorld {
 protected:
  // Both clothing ids have rows in the fixture's deploy_dressup table. A failed ASSERT leaves only
  // this helper, and the calling test carries on.
  void SaveDoll(int id, std::string name) {
    foundation::LocalRoleData doll;
    doll.SaveNameID = id;
    doll.BodyColor = 1;
    doll.HairColor = "8A5A3C";
    doll.NickName = std::move(name);
    doll.roleData = {20101, 20201};
    ASSERT_TRUE(foundation::LocalDataManager::Instance().SaveData(doll, "BodyDir/BodySave_"));
  }
  // Must match the prefix passed to SaveData above, since the tests use it to reach the file
  // without going through the manager.
  std::filesystem::path DollFile(int id) const {
    return saves / "BodyDir" / ("BodySave_" + std::to_string(id) + ".data");
  }
};

TEST_F(RoomSavesTest, OpeningTheRoomLeavesALongNamedDollsFileAsItWas) {
  // The name has 28 characters, eight more than the field shows, so writing the field's text back
  // would shorten the saved name.
  SaveDoll(1, "Princess Rosalind the Second");
  const auto before = platform::ReadWholeFile(DollFile(1).string());
  const auto written = std::filesystem::last_write_time(DollFile(1));
  OpenRoom();
  auto* field = Node(kDollList)->child(1)->Find("InputField")->Get<platform::ui::InputField>();
  EXPECT_EQ(field->text(), "Princess Rosalind th") << "the field holds at most 20 characters";
  // The room is closed before the file is compared, so a write made on closing would be caught as
  // well.
  CloseRoom();
  EXPECT_EQ(platform::ReadWholeFile(DollFile(1).string()), before);
  EXPECT_EQ(std::filesystem::last_write_time(DollFile(1)), written) << "not even written back unchanged";
}

TEST_F(RoomSavesTest, ADamagedDollIsListedWithoutAPictureAndCanBeDeleted) {
  SaveDoll(1, "Ann");
  std::filesystem::create_directories(saves / "BodyDir");
  // The temporary stream is closed at the end of the statement, so the read below sees the
  // complete file.
  std::ofstream(DollFile(2), std::ios::binary) << "no doll in here";
  const auto damaged = platform::ReadWholeFile(DollFile(2).string());
  OpenRoom();
  platform::Node* list = Node(kDollList);
  // Asserted because child(1) is used next.
  ASSERT_EQ(list->childCount(), 3u) << "the add button and both dolls";
  platform::Node* cell = list->child(1);  // newest first: doll 2
  EXPECT_EQ(cell->Find("Player")->childCount(), 0u) << "no picture";
  EXPECT_FALSE(cell->Find("InputField")->activeSelf()) << "her name cannot be written over her file";
  cell->Get<platform::ui::Button>()->Click();
  Frames(1);
  EXPECT_TRUE(Items().empty()) << "she cannot be placed";
  EXPECT_EQ(platform::ReadWholeFile(DollFile(2).string()), damaged);

  // Both doll cells share this clone name. The checks that follow show that the path reaches doll
  // 2's cell and that doll 1 is untouched.
  Click(std::string(kDollList) + "/RoomGridBodyItem(Clone)/Delete");
  Click("UI/DeleteRoleTip/bg/Yes");
  EXPECT_FALSE(std::filesystem::exists(DollFile(2)));
  EXPECT_TRUE(std::filesystem::exists(DollFile(1)));
}

TEST_F(RoomSavesTest, BadStoredValuesNeverStopTheRoomFromOpening) {
  struct Bad {
    const char* key;
    const char* text;
  };
  const Bad texts[] = {{"RoomTypeItem", "1,,x"}, {"Signin", "not a date"}, {"ShopADSSuit", "9,"},
                       {"LastTime", "yesterday"}, {"CollectWord", "a"}};
  for (const Bad& bad : texts) store().SetString(bad.key, bad.text);
  // Only three below the largest int, so adding four or more to the stored position would
  // overflow.
  store().SetInt("RoomPos", INT_MAX - 3);
  OpenRoom();
  ASSERT_NE(RoomPanel::_instance, nullptr);
  TapCell(13001);
  ASSERT_EQ(Items().size(), 1u);
  const platform::Vec2 at = Items()[0]->node().rect().anchoredPosition();
  // The stored number is far outside 0 to 299, so these bounds fail if it is used as it was read.
  EXPECT_GE(at.x, 0);
  EXPECT_LE(at.x, 299) << "a position read from the store is held to its range";
  // Only the first two keys are expected to be named in the log; for the others it is enough that
  // the room opens.
  for (const Bad& bad : {texts[0], texts[1]}) EXPECT_TRUE(Logged(std::string("\"") + bad.key + "\"")) << bad.key;
}

TEST_F(RoomSavesTest, TheSigninBadgeShowsOnlyWhileTodaysSigninIsOpen) {
  struct Case {
    int days;
    bool signedToday, badge;
  };
  // A new player and one with three days both see the badge while today is unsigned. With seven
  // days it stays hidden whether or not today is signed.
  const Case cases[] = {{0, false, true}, {3, true, false}, {3, false, true}, {7, false, false}, {7, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.days << " days, signed today " << c.signedToday);
    store().SetInt("SigninDay", c.days);
    // Going back 48 hours always lands on an earlier calendar day; zero hours gives today.
    const auto at = foundation::Now() - std::chrono::hours(c.signedToday ? 0 : 48);
    store().SetString("Signin", foundation::FormatDateText(foundation::ToLocal(at)));
    OpenRoom();
    platform::Node* badge = Node("UI/SortButton/MorePanel/ButtonList/SigninButton/red");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->activeSelf(), c.badge);
    // Ends the run inside the loop, so the next case stores its values before its own OpenRoom.
    Shutdown();
  }
}

TEST_F(RoomSavesTest, TheDiceButtonWithNoDiceScreenLeavesTheRoomOpen) {
  OpenRoom();
  Click("UI/RightSortButton/ToDice");
  Advance(0.5);
  EXPECT_NE(foundation::PanelController::Instance().Find(RoomPanel::kName), nullptr);
  EXPECT_NE(RoomPanel::_instance, nullptr);
  EXPECT_TRUE(Logged("stays open"));
  // The toast is expected to show the text id itself, written as a number.
  EXPECT_EQ(ToastText(), std::to_string(foundation::PanelController::kNotLoadedText));
}

}  // namespace
}  // namespace room::testing_support
