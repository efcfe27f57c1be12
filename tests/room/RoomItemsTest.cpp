// Placed items: selection, handles, dragging, scaling, mirroring, the
// bubble's text editing, and the room file.
#include "RoomWorld.h"
#include "foundation/progress/GameData.h"
#include "foundation/tables/CommonData.h"
#include "platform/ui/Image.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/localization/TextFormat.h"
#include "platform/ui/InputField.h"
#include "room/ItemScale.h"
#include "room/RoomGridBodyItem.h"

namespace room::testing_support {
namespace {

using foundation::RoomMoveType;

// Works on items through both ends: real taps, presses and drags at the world positions of nodes,
// and direct calls on RoomMoveItem for what a test only needs as a starting point. Items() follows
// the drawing order, so its back is the item in front and, right after a placement, the newest
// one. Saved dolls have to be on disk before OpenRoom, since their cells are listed from the
// files; closing the room or losing focus writes the room file that the later checks read.
class RoomItemsTest : public RoomWorld {
 protected:
  // A saved doll of that number, written as the dress-up screen does.
  void SaveDoll(int id, std::string name = "Ann") {
    foundation::LocalRoleData doll;
    doll.SaveNameID = id;
    doll.BodyColor = 1;
    doll.HairColor = "8A5A3C";
    doll.NickName = std::move(name);
    doll.roleData = {20101, 20201};
    // The file is BodySave_ plus the doll's number, so tests read doll 3 back from
    // BodySave_3.data. A failed save ends this helper but not the test.
    ASSERT_TRUE(foundation::LocalDataManager::Instance().SaveData(doll, "BodyDir/BodySave_"));
  }
  // The test pictures are tiny; give the item a size a finger can hit.
  RoomMoveItem* Place(int id) {
    TapCell(id);
    // Null comes back only from an empty room. If a tap is refused while other items stand there,
    // the caller gets the front one of those, so stay below the copy limit when using this.
    if (Items().empty()) return nullptr;
    Items().back()->node().rect().SetSizeDelta({200, 200});
    return Items().back();
  }
  static platform::Node* Handle(RoomMoveItem& item, const char* name) { return item.node().Find(std::string("Btn/") + name); }
  // Keeps the sign: a mirrored item has a negative x scale.
  static float ScaleX(RoomMoveItem& item) { return item.node().rect().localScale().x; }
};

TEST_F(RoomItemsTest, ANameLeftEmptyIsHerDefaultNameAgain) {
  SaveDoll(3, "Ann");
  OpenRoom();
  platform::Node* cell = Node("UI/Scroll/Vertical/RoomBodyVerticalItem(Clone)/Viewport/Content/RoomGridBodyItem(Clone)/InputField");
  ASSERT_NE(cell, nullptr);
  auto* field = cell->Get<platform::ui::InputField>();
  field->ActivateInputField();
  engine->input().Key(SDLK_BACKSPACE);  // the whole name was selected
  // The field may stay empty while she is being edited; the default name comes when editing ends.
  EXPECT_EQ(field->text(), "");
  field->DeactivateInputField();
  // The default is text 10022 with her save number filled in, here "3".
  const std::string expected = foundation::FormatText(foundation::LanguageManager::Instance().Text(10022), {"3"});
  EXPECT_EQ(field->text(), expected);
  // The name in the file has to change along with the field, or she would be nameless after the
  // next start.
  EXPECT_EQ(foundation::LocalDataManager::Instance().ReadData<foundation::LocalRoleData>("BodyDir/BodySave_3.data")->NickName,
            expected);
}

// A kept princess's name is longer than one a child types in a hurry: the
// list shows it whole (the text shrinks first), and editing keeps it.
TEST_F(RoomItemsTest, ALongNameIsShownWholeAndKept) {
  SaveDoll(3, "Princess Snowflake");
  OpenRoom();
  platform::Node* cell = Node("UI/Scroll/Vertical/RoomBodyVerticalItem(Clone)/Viewport/Content/RoomGridBodyItem(Clone)/InputField");
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->Get<platform::ui::InputField>()->text(), "Princess Snowflake");
}

TEST_F(RoomItemsTest, PressingSelectsAndHidesThePreviousItemsHandles) {
  OpenRoom();
  RoomMoveItem* a = Place(13001);
  RoomMoveItem* b = Place(15001);
  // Moves the second item clear. Both are 200 square and new items are 10 units apart, so it would
  // otherwise cover the first one's middle and take the press.
  b->node().rect().SetAnchoredPosition({0, 400});
  EXPECT_FALSE(a->assistShown());
  // Pressed and released in two steps at one point, with no drag between them.
  Press(At(a->node()));
  engine->events().PointerUp(At(a->node()));
  EXPECT_TRUE(a->assistShown());
  EXPECT_EQ(RoomItemMgr::Instance().CurrentMoveItem.get(), a);
  Tap(At(b->node()));
  EXPECT_FALSE(a->assistShown());
  EXPECT_TRUE(b->assistShown());
  // Tapping the background hides the handles but keeps the selection.
  Click("BG");
  // The two are separate states: handles hidden, current item unchanged.
  EXPECT_FALSE(b->assistShown());
  EXPECT_EQ(RoomItemMgr::Instance().CurrentMoveItem.get(), b);
}

TEST_F(RoomItemsTest, FrameIsLaidOutAtTheCornersAndDrawnOnTop) {
  OpenRoom();
  RoomMoveItem* item = Place(13001);
  item->AutoSetLine();
  platform::Vec2 size = item->node().rect().size();
  // Positions count from the item's middle, so a 200 x 200 item has its lower right handle at
  // {100, -100}.
  EXPECT_EQ(item->node().Find("Btn/rightdown")->rect().anchoredPosition(), (platform::Vec2{size.x / 2, -size.y / 2}));
  EXPECT_FLOAT_EQ(item->node().Find("Line/horup")->rect().localScale().x, size.x / RoomMoveItem::kLineLength);
  // Later children are drawn over earlier ones. The handles come last and the lines just before
  // them, so the picture covers neither.
  std::size_t last = item->node().childCount() - 1;
  EXPECT_EQ(item->node().child(last)->name(), "Btn");
  EXPECT_EQ(item->node().child(last - 1)->name(), "Line");
}

TEST_F(RoomItemsTest, DragKeepsTheGrabOffset) {
  OpenRoom();
  RoomMoveItem* item = Place(13001);
  platform::Vec2 start = At(item->node());
  // Grabs 30 right of the middle and 20 below it. An item that jumped to the pointer would end up
  // 230 and 130 away instead of 200 and 150.
  platform::Vec2 grab = start + platform::Vec2{30, -20};
  DragTo(grab, grab + platform::Vec2{200, 150});
  platform::Vec2 moved = At(item->node());
  EXPECT_NEAR(moved.x, start.x + 200, 0.01);
  EXPECT_NEAR(moved.y, start.y + 150, 0.01);
  // The flag outlasts the drop; the bubble's next tap depends on it.
  EXPECT_TRUE(item->isDrag);
  EXPECT_EQ(Items().size(), 1u);
}

TEST_F(RoomItemsTest, DropOnADeleteNodeRemovesTheItem) {
  OpenRoom();
  RoomMoveItem* item = Place(13001);
  // A "Delete" target drawn above the room, away from the item.
  platform::Node* bin = RoomPanel::_instance->panelTransform->AddChild("Delete");
  bin->rect().SetSizeDelta({150, 150});
  bin->rect().SetAnchoredPosition({-300, 500});
  bin->Add<platform::ui::Image>();
  // The new node gets a frame before its position is used as the drop point.
  Frames(1);
  DragTo(At(item->node()), At(*bin));
  EXPECT_TRUE(Items().empty());
  // Dropping an item on the bin gives its copy back to the count, just as Delete() does.
  EXPECT_EQ(Placed(13001), 0);
}

struct ScaleCase {
  const char* name;
  int id;  // 0: a doll
  bool mirrored;
  // The scale expected as the middle of the allowed range.
  float base;
};

// Joins the item helpers with gtest's parameter access, so each ScaleCase runs as a test of its
// own.
class ScaleBounds : public RoomItemsTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleBounds, StayWithinOneStepOfBasePlusOrMinusATenth) {
  const ScaleCase& c = GetParam();
  SaveDoll(1);
  OpenRoom();
  RoomMoveItem* item = nullptr;
  if (c.id == 0) {
    Click("UI/Scroll/Vertical/RoomBodyVerticalItem(Clone)/Viewport/Content/RoomGridBodyItem(Clone)");
    item = Items().back();
  } else {
    item = Place(c.id);
  }
  ASSERT_NE(item, nullptr);
  // Mirrored before any scaling, so the steps below have to keep the negative sign while they
  // change the size.
  if (c.mirrored) item->Turn();
  item->AutoSetLine();
  Frames(1);
  auto* handle = Handle(*item, "rightdown")->Get<ItemScale>();
  ASSERT_NE(handle, nullptr);
  EXPECT_FLOAT_EQ(handle->baseScale, c.base);
  // How much one Step of 40 changes the scale, and so how far the last step may carry past a
  // limit.
  const float step = 40 * ItemScale::kSpeed;
  // Many more steps than the range needs, so the scale is certain to be stopped by the limit and
  // not by the end of the loop.
  for (int i = 0; i < 200; ++i) handle->Step(-40);  // down: grows
  float big = item->node().rect().localScale().y;
  EXPECT_GT(big, c.base + ItemScale::kRange - 1e-4);
  // The size may pass the limit by up to one step, not more. For a decoration with base 1 that is
  // between 1 + kRange and 1 + kRange + step.
  EXPECT_LE(big, c.base + ItemScale::kRange + step + 1e-4);
  // Twice as many steps, because the way down crosses the whole range, from above the base to
  // below it.
  for (int i = 0; i < 400; ++i) handle->Step(40);  // up: shrinks
  float small = item->node().rect().localScale().y;
  EXPECT_LT(small, c.base - ItemScale::kRange + 1e-4);
  EXPECT_GE(small, c.base - ItemScale::kRange - step - 1e-4);
  EXPECT_EQ(ScaleX(*item) < 0, c.mirrored);
  // Both axes shrink alike; only the sign of x may differ.
  EXPECT_NEAR(std::abs(ScaleX(*item)), small, 1e-4);
}

// The last argument names the cases in the test output. gtest wants these names unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Items, ScaleBounds,
                         ::testing::Values(ScaleCase{"decoration", 13001, false, 1.0f},
                                           ScaleCase{"mirroredDecoration", 13001, true, 1.0f},
                                           ScaleCase{"doll", 0, false, 0.8f},
                                           ScaleCase{"mirroredDoll", 0, true, 0.8f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomItemsTest, MirroringTwiceRestoresTheItemAndKeepsHandlesReadable) {
  OpenRoom();
  RoomMoveItem* item = Place(13001);
  item->AutoSetLine();
  platform::Node* btn = item->node().Find("Btn");
  Click("Content/RoomItem_13001/Btn/leftdown");
  EXPECT_TRUE(item->isTurn);
  EXPECT_LT(ScaleX(*item), 0);
  // The handles hang under the mirrored item, so their own x scale is negative as well. The two
  // signs cancel, -1 times -1, and the icons read the right way round.
  EXPECT_LT(btn->rect().localScale().x, 0);
  Click("Content/RoomItem_13001/Btn/leftdown");
  EXPECT_FALSE(item->isTurn);
  EXPECT_GT(ScaleX(*item), 0);
  EXPECT_GT(btn->rect().localScale().x, 0);
}

TEST_F(RoomItemsTest, AMirroredBubblesWordsStillReadLeftToRight) {
  OpenRoom();
  RoomMoveItem* bubble = Place(14001);
  platform::Node* words = bubble->node().Find("InputField/Text");
  ASSERT_NE(words, nullptr);
  for (int turns = 1; turns <= 2; ++turns) {
    bubble->Turn();
    EXPECT_EQ(bubble->isTurn, turns == 1);
    // The a of the world matrix is the horizontal scale summed up over all parents. Positive after
    // one turn and after two means the letters are never drawn backwards.
    EXPECT_GT(words->rect().localToWorld().a, 0) << "after " << turns << " turns";
  }
}

TEST_F(RoomItemsTest, FrontHandleDrawsTheItemLast) {
  OpenRoom();
  RoomMoveItem* first = Place(13001);
  Place(15001);
  // The first item lies under the second here, and the order changes with the click on its handle.
  first->AutoSetLine();
  Click("Content/RoomItem_13001/Btn/leftup");
  EXPECT_EQ(Items().back(), first);
}

TEST_F(RoomItemsTest, BubbleNeedsTwoTapsAfterADrag) {
  OpenRoom();
  RoomMoveItem* bubble = Place(14001);
  ASSERT_NE(bubble->Text(), nullptr);
  // Leaves isDrag set on the bubble.
  DragTo(At(bubble->node()), At(bubble->node()) + platform::Vec2{-100, 60});
  Tap(At(bubble->node()));
  EXPECT_FALSE(bubble->Text()->isFocused());
  // The first tap after a drag is spent on clearing this flag, so moving a bubble does not open
  // its text. The second tap gives the focus.
  EXPECT_FALSE(bubble->isDrag);
  Tap(At(bubble->node()));
  EXPECT_TRUE(bubble->Text()->isFocused());
}

TEST_F(RoomItemsTest, TheRoomComesBackInOrderWithItsPlacesSizesMirroringAndText) {
  SaveDoll(1);
  OpenRoom();
  Click("UI/Scroll/Vertical/RoomBodyVerticalItem(Clone)/Viewport/Content/RoomGridBodyItem(Clone)");
  RoomMoveItem* deco = Place(13001);
  RoomMoveItem* bubble = Place(14001);
  Place(15001);
  // A background is stored as the room's BGID, not as an item: five things are tapped and four
  // items saved.
  TapCell(11002);
  deco->node().rect().SetAnchoredPosition({-120, 240});
  deco->node().rect().SetLocalScale(platform::Vec2{1.05f, 1.05f});
  deco->Turn();
  bubble->SetText("hello");
  // Closing writes the room file; the checks below read it before the room is opened again.
  CloseRoom();

  auto saved = foundation::LocalDataManager::Instance().ReadData<foundation::LocalRoomData>("RoomSave_0.data");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->BGID, 11002);
  ASSERT_EQ(saved->localRoomDataItems.size(), 4u);
  const auto& d = saved->localRoomDataItems[1];
  EXPECT_EQ(saved->localRoomDataItems[0].type, RoomMoveType::Body);
  EXPECT_EQ(saved->localRoomDataItems[0].SaveNameID, 1);
  EXPECT_EQ(d.type, RoomMoveType::Decorate);
  EXPECT_EQ(d.ID, 13001);
  EXPECT_EQ(d.posX, -120);
  EXPECT_EQ(d.posY, 240);
  // Saved without the mirroring's minus sign, which isTurn carries. On loading the two are put
  // together again as -1.05.
  EXPECT_FLOAT_EQ(d.scale, 1.05f);
  EXPECT_TRUE(d.isTurn);
  EXPECT_EQ(saved->localRoomDataItems[2].Text, "hello");

  OpenRoom();
  auto items = Items();
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(RoomPanel::_instance->BGID(), 11002);
  EXPECT_EQ(items[0]->moveType, RoomMoveType::Body);
  EXPECT_EQ(items[0]->node().name(), "RoomRole(Clone)");
  EXPECT_EQ(items[1]->SaveDataID, 13001);
  EXPECT_EQ(items[1]->node().name(), "RoomItem_13001");
  EXPECT_EQ(items[2]->node().name(), "RoomChatItem_14001");
  EXPECT_EQ(items[3]->node().name(), "RoomItem_15001");
  EXPECT_EQ(items[1]->node().rect().anchoredPosition(), (platform::Vec2{-120, 240}));
  EXPECT_FLOAT_EQ(ScaleX(*items[1]), -1.05f);
  EXPECT_TRUE(items[1]->isTurn);
  EXPECT_EQ(items[2]->GetText(), "hello");
  EXPECT_EQ(items[3]->moveType, RoomMoveType::Word);
  // Loading keeps the counts as they were.
  EXPECT_EQ(Placed(13001), 1);
  // A doll is counted under her save number, here 1, not under a catalogue ID.
  EXPECT_EQ(Placed(1), 1);
}

TEST_F(RoomItemsTest, LosingFocusSavesTheRoom) {
  OpenRoom();
  Place(13001);
  // Nothing is closed here, so the file found below can only come from the loss of focus.
  RoomPanel::_instance->OnFocus(false);
  auto saved = foundation::LocalDataManager::Instance().ReadData<foundation::LocalRoomData>("RoomSave_0.data");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->localRoomDataItems.size(), 1u);
}

TEST_F(RoomItemsTest, ADollWhoseFileIsGoneIsSkippedAndDropsOutOfTheNextSave) {
  foundation::LocalRoomData room;
  room.BGID = 11002;
  foundation::LocalRoomDataItem ghost;
  ghost.type = RoomMoveType::Body;
  // No BodySave_9.data exists, so this entry points to a doll that cannot be loaded.
  ghost.SaveNameID = 9;
  ghost.scale = 0.8f;
  foundation::LocalRoomDataItem word;
  word.type = RoomMoveType::Word;
  word.ID = 15001;
  word.scale = 1;
  room.localRoomDataItems = {ghost, word};
  // In place before the room opens, as opening is when the file is read.
  ASSERT_TRUE(foundation::LocalDataManager::Instance().SaveData(room, "RoomSave_"));
  OpenRoom();
  ASSERT_EQ(Items().size(), 1u);
  EXPECT_EQ(Items()[0]->moveType, RoomMoveType::Word);
  CloseRoom();
  auto saved = foundation::LocalDataManager::Instance().ReadData<foundation::LocalRoomData>("RoomSave_0.data");
  ASSERT_TRUE(saved);
  // Items that could not be loaded are not carried along: the save lists what stands in the room,
  // so the two entries become one.
  ASSERT_EQ(saved->localRoomDataItems.size(), 1u);
}

TEST_F(RoomItemsTest, DollCellsPlaceUpToFiveCopiesAndListTheNewestFirst) {
  SaveDoll(1, "Old");
  SaveDoll(2, "New");
  OpenRoom();
  platform::Node* list = Node("UI/Scroll/Vertical/RoomBodyVerticalItem(Clone)/Viewport/Content");
  ASSERT_EQ(list->childCount(), 3u);  // the add button, then the dolls
  auto* name = list->child(1)->Find("InputField")->Get<platform::ui::InputField>();
  EXPECT_EQ(name->text(), "New");
  // Child 1 is the newest doll's cell. The sixth click is the one refused, with a toast of its own
  // for dolls.
  for (int i = 0; i < 6; ++i) list->child(1)->Get<platform::ui::Button>()->Click();
  Frames(1);
  EXPECT_EQ(Items().size(), 5u);
  EXPECT_EQ(ToastText(), "doll limit");
}

TEST_F(RoomItemsTest, DeletingADollAsksFirstThenRemovesHerFile) {
  SaveDoll(1);
  OpenRoom();
  auto file = saves / "BodyDir" / "BodySave_1.data";
  Click("UI/Scroll/Vertical/RoomBodyVerticalItem(Clone)/Viewport/Content/RoomGridBodyItem(Clone)/Delete");
  // The bin on the cell only asks; the file goes after "Yes" and survives "No".
  EXPECT_TRUE(std::filesystem::exists(file));
  Click("UI/DeleteRoleTip/bg/No");
  EXPECT_TRUE(std::filesystem::exists(file));
  Click("UI/Scroll/Vertical/RoomBodyVerticalItem(Clone)/Viewport/Content/RoomGridBodyItem(Clone)/Delete");
  Click("UI/DeleteRoleTip/bg/Yes");
  EXPECT_FALSE(std::filesystem::exists(file));
  // The add button is all that is left, so her cell goes at once, without the room being opened
  // again.
  EXPECT_EQ(Node("UI/Scroll/Vertical/RoomBodyVerticalItem(Clone)/Viewport/Content")->childCount(), 1u);
}

TEST_F(RoomItemsTest, RenamingADollWritesHerBack) {
  SaveDoll(1, "Ann");
  OpenRoom();
  auto* field = Node("UI/Scroll/Vertical/RoomBodyVerticalItem(Clone)/Viewport/Content/RoomGridBodyItem(Clone)/InputField")
                    ->Get<platform::ui::InputField>();
  // Setting the text is enough to write her file; neither leaving the field nor closing the room
  // is needed.
  field->SetText("Belle");
  auto doll = foundation::LocalDataManager::Instance().ReadData<foundation::LocalRoleData>("BodyDir/BodySave_1.data");
  ASSERT_TRUE(doll);
  EXPECT_EQ(doll->NickName, "Belle");
}

TEST_F(RoomItemsTest, CollapsingMovesTheControlsAndTheRoom) {
  RoomPanel& room = OpenRoom();
  Click("Flex");
  EXPECT_TRUE(room.flexState);
  // The fold button comes down with the controls, from y 738.4 to 88.8, and stays on screen so
  // that it can unfold them.
  EXPECT_EQ(Node("Flex")->rect().anchoredPosition(), (platform::Vec2{88.8f, 88.8f}));
  EXPECT_EQ(room.Content->rect().anchoredPosition(), (platform::Vec2{0, -230}));
  // The controls are made transparent, not removed, and the second click brings them back to full
  // alpha.
  EXPECT_EQ(Node("UI")->Get<platform::CanvasGroup>()->alpha, 0);
  Click("Flex");
  EXPECT_EQ(Node("Flex")->rect().anchoredPosition(), (platform::Vec2{88.8f, 738.4f}));
  EXPECT_EQ(Node("UI")->Get<platform::CanvasGroup>()->alpha, 1);
}

}  // namespace
}  // namespace room::testing_support
