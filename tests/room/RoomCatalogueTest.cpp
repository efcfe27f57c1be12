// The catalogue, the placement counts and offsets, and the saved-doll list.
#include <fstream>

#include "RoomWorld.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"

namespace room::testing_support {
namespace {

using foundation::RoomMoveType;

// Adds no state to RoomWorld: a test opens the room, taps catalogue cells by item ID and reads the
// outcome from Items(), Placed() and the toast. The counts, the placement offset and the cell maps
// live in singletons (RoomData, PlayerProgress, PrefsData), so a test can also set or read them
// directly, without a tap.
class RoomCatalogueTest : public RoomWorld {};

TEST_F(RoomCatalogueTest, HiddenItemsAreListedOnlyWhenARoomSuitHoldsThem) {
  OpenRoom();
  auto& cells = RoomData::Instance().RoomAllGridItem;
  EXPECT_TRUE(cells.at(13001)->transform().activeSelf());
  EXPECT_TRUE(cells.at(13002)->transform().activeSelf()) << "in room suit 902";
  EXPECT_FALSE(cells.at(13003)->transform().activeSelf()) << "in no suit";
  EXPECT_FALSE(cells.at(13004)->transform().activeSelf()) << "only in a dress suit";
}

TEST_F(RoomCatalogueTest, OpeningTwiceBuildsEachListOnce) {
  OpenRoom();
  CloseRoom();
  OpenRoom();
  platform::Node* decorations = RoomData::Instance().RoomVerticalGroup.at(RoomMoveType::Decorate)->CreateTransform();
  // Hidden items have cells too, merely switched inactive, so they count here. A second build on
  // top of the first would give 8 cells, and 10 lists below.
  EXPECT_EQ(decorations->childCount(), 4u);
  EXPECT_EQ(Node("UI/Scroll/Vertical")->childCount(), 5u);
}

TEST_F(RoomCatalogueTest, UnlockedCategoryIsStoredOnce) {
  OpenRoom();
  RoomData::Instance().SaveTypeAllUnlockData(3);
  // The repeat is the point: an append without a duplicate check would store {3, 3}.
  RoomData::Instance().SaveTypeAllUnlockData(3);
  EXPECT_EQ(foundation::PlayerProgress::Instance().GameData().GetRoomTypeItem(), std::vector<int>{3});
}

TEST_F(RoomCatalogueTest, TabsSwitchTheListOnShow) {
  OpenRoom();
  auto& data = RoomData::Instance();
  data.RoomHorizontal.at(RoomMoveType::Chat)->OnClickItem();
  EXPECT_EQ(data.currentOpenGroup, RoomMoveType::Chat);
  // CreateTransform() is the node that holds the cells; the CanvasGroup that shows or hides the
  // list sits two levels above it.
  auto alpha = [&](RoomMoveType t) {
    return data.RoomVerticalGroup.at(t)->CreateTransform()->parent()->parent()->Get<platform::CanvasGroup>()->alpha;
  };
  EXPECT_EQ(alpha(RoomMoveType::Chat), 1);
  EXPECT_EQ(alpha(RoomMoveType::Body), 0);
}

TEST_F(RoomCatalogueTest, SixthCopyIsRefusedUntilOneGoes) {
  OpenRoom();
  for (int i = 0; i < 5; ++i) TapCell(13001);
  EXPECT_EQ(Items().size(), 5u);
  // The fifth copy still goes in without a word; the limit speaks at the sixth.
  EXPECT_EQ(ToastText(), "");
  TapCell(13001);
  EXPECT_EQ(Items().size(), 5u);
  EXPECT_EQ(ToastText(), "item limit");
  EXPECT_EQ(Placed(13001), 5);

  Items().front()->Delete();
  // The deletion gets a frame to finish before the count is read.
  Frames(1);
  EXPECT_EQ(Placed(13001), 4);
  TapCell(13001);
  EXPECT_EQ(Items().size(), 5u);
}

TEST_F(RoomCatalogueTest, BackgroundsReplaceTheRoomsAndAreNeverCounted) {
  RoomPanel& room = OpenRoom();
  EXPECT_EQ(room.BGID(), RoomPanel::kEmptyRoomBG);
  // Seven taps are more than the five copies an item may have, so a background that was counted
  // would run into the limit.
  for (int i = 0; i < 7; ++i) TapCell(11002);
  EXPECT_EQ(room.BGID(), 11002);
  EXPECT_TRUE(Items().empty());
  EXPECT_EQ(Placed(11002), 0);
}

TEST_F(RoomCatalogueTest, DeleteAllGivesEveryCopyBackAndRestartsTheOffsets) {
  OpenRoom();
  TapCell(13001);
  TapCell(13001);
  TapCell(14001);
  Click("UI/ClearButton");
  Click("UI/DeleteTip/bg/Yes");
  EXPECT_TRUE(Items().empty());
  EXPECT_EQ(Placed(13001), 0);
  EXPECT_EQ(Placed(14001), 0);
  EXPECT_EQ(foundation::PlayerProgress::Instance().GameData().RoomPos(), 0);
  TapCell(15001);
  // Three items went down before the clearing, at 0, 10 and 20. Without the restart this one would
  // stand at {30, 30}.
  EXPECT_EQ(Items().front()->node().rect().anchoredPosition(), (platform::Vec2{0, 0}));
}

TEST_F(RoomCatalogueTest, NewItemsStepTenUnitsAndWrapAfter290) {
  OpenRoom();
  // Starting at 280 reaches the wrap in three taps: 280, then 290, then 300 becomes 0.
  foundation::PlayerProgress::Instance().GameData().SetRoomPos(280);
  TapCell(13001);
  TapCell(14001);
  TapCell(15001);
  auto items = Items();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0]->node().rect().anchoredPosition(), (platform::Vec2{280, 280}));
  EXPECT_EQ(items[1]->node().rect().anchoredPosition(), (platform::Vec2{290, 290}));
  EXPECT_EQ(items[2]->node().rect().anchoredPosition(), (platform::Vec2{0, 0}));
}

TEST_F(RoomCatalogueTest, CountsLostToACrashHealWhenTheRoomOpens) {
  // Five copies counted but never saved: the game was killed before a save.
  BootAndStart();
  // Written after the boot and before the room opens, because the opening is what corrects the
  // count. Left at 5, it would have the tap below refused as a sixth copy.
  foundation::PrefsData::Instance().SetInt(RoomData::SumKey(13001), 5);
  OpenRoom();
  EXPECT_EQ(Placed(13001), 0);
  TapCell(13001);
  EXPECT_EQ(Items().size(), 1u);
}

TEST(SavedDollIds, NewestFirstAndOnlyDollFiles) {
  // The process ID in the name keeps test processes that run at the same time out of each other's
  // folder.
  auto folder = std::filesystem::path(::testing::TempDir()) / ("dolls_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "BodySave_7.data");  // a folder, not a doll
  for (const char* name : {"BodySave_2.data", "BodySave_10.data", "BodySave_3.data", "BodySave_4.data.tmp",
                           "BodySave_.data", "BodySave_x.data", "RoomSave_0.data", "BodySave_-1.data"})
    std::ofstream(folder / name) << "x";
  // The order is by number: sorted as text, newest first, the list would be 3, 2, 10. The other
  // names fail by an extra suffix, a missing number, a letter, another prefix or a minus sign.
  EXPECT_EQ(RoomPanel::SavedDollIds(folder.string()), (std::vector<int>{10, 3, 2}));
  // A folder that does not exist gives an empty list, not an exception.
  EXPECT_TRUE(RoomPanel::SavedDollIds((folder / "missing").string()).empty());
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace room::testing_support
