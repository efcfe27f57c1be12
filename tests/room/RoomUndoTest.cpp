// Undo and redo on the room screen: each thing the child does is one step,
// in either direction, and only the screen changes until the room is saved.
#include "RoomWorld.h"
#include "foundation/history/UndoButtons.h"
#include "foundation/save/LocalRoomData.h"
#include "platform/input/Input.h"
#include "platform/ui/InputField.h"
#include "room/ItemScale.h"
#include "room/RoomUndo.h"

namespace room::testing_support {
namespace {

using foundation::UndoHistory;

// The steps in kRoomCases are lambdas outside the class, so the protected helpers they call are
// made public here. A step that needs another helper needs another using line.
class RoomUndoTest : public RoomWorld {
 public:
  // For the steps in the table below.
  using RoomWorld::At;
  using RoomWorld::Click;
  using RoomWorld::DragTo;
  using RoomWorld::engine;
  using RoomWorld::Frames;
  using RoomWorld::Items;
  using RoomWorld::TapCell;

 protected:
  // Needs the room open. The history belongs to one opening of the screen, so after CloseRoom()
  // and OpenRoom() call this again and do not keep the old reference.
  RoomUndo& Undo() { return *RoomPanel::_instance->panelTransform->Get<RoomUndo>(); }
  RoomMoveItem* Place(int id) {
    TapCell(id);
    Frames(1);
    if (Items().empty()) return nullptr;
    Items().back()->node().rect().SetSizeDelta({200, 200});
    return Items().back();
  }
  // What a step leaves on screen, in a form a table can spell.
  std::string Room() {
    // Gives for example "bg 11024 | 13001 @0,0 turned | 15001 @10,10". Items come in child order,
    // so a change of what lies in front shows as a change of order. Positions are cut to whole
    // numbers, so 20.7 reads as 20, and scaling is told by y alone while mirroring is told by
    // isTurn.
    std::string text = "bg " + std::to_string(RoomPanel::_instance->BGID());
    for (RoomMoveItem* item : Items()) {
      const auto at = item->node().rect().anchoredPosition();
      const auto scale = item->node().rect().localScale();
      text += " | " + std::to_string(item->SaveDataID) + " @" + std::to_string(int(at.x)) + "," +
              std::to_string(int(at.y)) + (item->isTurn ? " turned" : "") + (scale.y != 1 ? " scaled" : "");
      if (item->moveType == foundation::RoomMoveType::Chat) text += " \"" + item->GetText() + "\"";
    }
    return text;
  }
  float Alpha(const char* button) { return Node(button)->Get<platform::CanvasGroup>()->alpha; }
  void Key(platform::Input::EditKey key) {
    engine->input().Edit(key);
    // The frame lets the room act on the key before the test looks.
    Frames(1);
  }
};

// The change runs first, then the undos, then the redos. One undo and no redo asks for the room as
// it was before the change, one of both for the room after it. A change that does its own undoing
// can leave both counts at 0.
struct RoomCase {
  const char* name;
  std::function<void(RoomUndoTest&)> change;
  int undos, redos;
  const char* room;  // after the undos and redos
};

// Kept apart from RoomUndoTest because TEST_P needs a parameter, while the TEST_F tests below use
// the plain fixture.
class RoomUndoSteps : public RoomUndoTest, public ::testing::WithParamInterface<RoomCase> {};

// In the cases with one undo, that undo has to reach the starting room; a gesture recorded as
// several steps would stop part of the way back and give another text.
TEST_P(RoomUndoSteps, LeaveTheRoomAsBeforeOrAfter) {
  OpenRoom();
  GetParam().change(*this);
  for (int i = 0; i < GetParam().undos; ++i) Click("UI/Undo");
  for (int i = 0; i < GetParam().redos; ++i) Click("UI/Redo");
  Frames(1);
  EXPECT_EQ(Room(), GetParam().room);
}

// The item placed first is the first child, until it is brought to the front. Ask for it before
// that click, since afterwards this returns the other item.
RoomMoveItem* Sofa(RoomUndoTest& t) { return t.Items().front(); }

// A new room here shows background 11024, so that text alone means an empty room. The first item
// placed lands at 0,0 and the second at 10,10.
const RoomCase kRoomCases[] = {
    {"PlacingUndone", [](RoomUndoTest& t) { t.TapCell(13001); }, 1, 0, "bg 11024"},
    {"PlacingRedone", [](RoomUndoTest& t) { t.TapCell(13001); }, 1, 1, "bg 11024 | 13001 @0,0"},
    {"DragIsOneStep",
     [](RoomUndoTest& t) {
       t.TapCell(13001);
       // The size gives the sofa an area around its pivot, where the press lands, so that the drag
       // takes hold of it.
       Sofa(t)->node().rect().SetSizeDelta({200, 200});
       const auto from = RoomUndoTest::At(Sofa(t)->node());
       t.DragTo(from, from + platform::Vec2{120, 80}, 12);
     },
     1, 0, "bg 11024 | 13001 @0,0"},
    {"MirrorUndone",
     [](RoomUndoTest& t) {
       t.TapCell(13001);
       // AutoSetLine brings up the frame with its corner buttons. In this table leftdown mirrors,
       // rightdown scales, rightup deletes and leftup brings to the front.
       Sofa(t)->AutoSetLine();
       t.Click("Content/RoomItem_13001/Btn/leftdown");
     },
     1, 0, "bg 11024 | 13001 @0,0"},
    {"ScaleDragIsOneStep",
     [](RoomUndoTest& t) {
       t.TapCell(13001);
       Sofa(t)->AutoSetLine();
       t.Frames(1);
       auto* handle = Sofa(t)->node().Find("Btn/rightdown")->Get<ItemScale>();
       t.engine->events().PointerDown({5, 5});  // one press holds the whole scaling
       // A frame passes between the steps on purpose. With the pointer up, five frames that each
       // change the room would be five steps, as AHundredStepsAreKept shows; the held press is
       // what joins them.
       for (int i = 0; i < 5; ++i) {
         handle->Step(-40);
         t.Frames(1);
       }
       t.engine->events().PointerUp({5, 5});
       t.Frames(1);
     },
     1, 0, "bg 11024 | 13001 @0,0"},
    {"DeleteUndone",
     [](RoomUndoTest& t) {
       t.TapCell(13001);
       Sofa(t)->AutoSetLine();
       t.Click("Content/RoomItem_13001/Btn/rightup");
     },
     1, 0, "bg 11024 | 13001 @0,0"},
    {"BringToFrontUndone",
     [](RoomUndoTest& t) {
       t.TapCell(13001);
       t.TapCell(15001);
       Sofa(t)->AutoSetLine();
       t.Click("Content/RoomItem_13001/Btn/leftup");
     },
     1, 0, "bg 11024 | 13001 @0,0 | 15001 @10,10"},
    {"BackgroundUndone", [](RoomUndoTest& t) { t.TapCell(11002); }, 1, 0, "bg 11024"},
    {"ClearUndoneInOneStep",
     [](RoomUndoTest& t) {
       t.TapCell(13001);
       t.TapCell(15001);
       RoomPanel::_instance->DeleteAll();
       // DeleteAll is called directly and not through Click, which would have run a frame, so the
       // history gets its frame here to record the change.
       t.Frames(1);
     },
     1, 0, "bg 11024 | 13001 @0,0 | 15001 @10,10"},
    {"BubbleEditIsOneStep",
     [](RoomUndoTest& t) {
       t.TapCell(14001);
       auto* field = t.Items().back()->Text();
       field->ActivateInputField();
       // The letters come in three separate frames while the field is active, and the edit counts
       // as one step when the field is left. The undo is part of the change, so the row asks for
       // none: a second undo would take the bubble away too.
       for (const char* letter : {"H", "i", "!"}) {
         t.engine->input().TextInput(letter);
         t.Frames(1);
       }
       field->DeactivateInputField();
       t.Frames(1);
       t.Click("UI/Undo");  // the text goes, the bubble stays
     },
     0, 0, "bg 11024 | 14001 @0,0 \"\""},
    {"NewChangeDropsRedo",
     [](RoomUndoTest& t) {
       // The placing offset is not taken back by undo, so the word lands at 10,10 although the
       // sofa is gone. The redo in this row then has nothing to do; if the old redo had been kept,
       // the sofa would be back.
       t.TapCell(13001);
       t.Click("UI/Undo");
       t.TapCell(15001);
     },
     0, 1, "bg 11024 | 15001 @10,10"},
};

// The case name becomes the end of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Steps, RoomUndoSteps, ::testing::ValuesIn(kRoomCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoomUndoTest, UndoingADeleteGivesTheCopyBack) {
  OpenRoom();
  TapCell(13001);
  Items().front()->AutoSetLine();
  Click("Content/RoomItem_13001/Btn/rightup");
  Frames(1);
  // The number of placed copies is kept in the store, apart from the items on screen. Undo has to
  // restore both: here the count goes from 1 to 0 with the delete and back to 1.
  EXPECT_EQ(Placed(13001), 0);
  Click("UI/Undo");
  EXPECT_EQ(Placed(13001), 1);
}

TEST_F(RoomUndoTest, ButtonsAreDimmedWithNothingToDo) {
  OpenRoom();
  // Opening the room records no step of its own, so both buttons start dimmed. After one placing
  // and one undo they have changed places: nothing left to undo, one step to redo.
  EXPECT_FLOAT_EQ(Alpha("UI/Undo"), foundation::UndoButtons::kDimmed);
  EXPECT_FLOAT_EQ(Alpha("UI/Redo"), foundation::UndoButtons::kDimmed);
  TapCell(13001);
  Frames(1);
  EXPECT_FLOAT_EQ(Alpha("UI/Undo"), 1.f);
  Click("UI/Undo");
  EXPECT_FLOAT_EQ(Alpha("UI/Undo"), foundation::UndoButtons::kDimmed);
  EXPECT_FLOAT_EQ(Alpha("UI/Redo"), 1.f);
}

TEST_F(RoomUndoTest, KeysWorkButNotInPhotoMode) {
  OpenRoom();
  TapCell(13001);
  Frames(1);
  Key(platform::Input::EditKey::Undo);
  EXPECT_EQ(Room(), "bg 11024");
  Key(platform::Input::EditKey::Redo);
  EXPECT_EQ(Room(), "bg 11024 | 13001 @0,0");
  Click("UI/Screen");
  // The redo before this left a step that could be undone, so the sofa staying shows that photo
  // mode ignores the key and not that the history was empty.
  Key(platform::Input::EditKey::Undo);
  EXPECT_EQ(Room(), "bg 11024 | 13001 @0,0");
}

TEST_F(RoomUndoTest, UndoAfterASaveChangesOnlyTheScreenUntilTheNextSave) {
  OpenRoom();
  TapCell(13001);
  Frames(1);
  RoomPanel::_instance->OnFocus(false);  // saves
  Click("UI/Undo");
  auto saved = foundation::LocalDataManager::Instance().ReadData<foundation::LocalRoomData>("RoomSave_0.data");
  ASSERT_TRUE(saved);
  // The file still has the sofa that the screen has lost. Closing the room saves again, and after
  // that the file is empty as well.
  EXPECT_EQ(saved->localRoomDataItems.size(), 1u);
  EXPECT_EQ(Room(), "bg 11024");
  CloseRoom();
  saved = foundation::LocalDataManager::Instance().ReadData<foundation::LocalRoomData>("RoomSave_0.data");
  EXPECT_TRUE(saved->localRoomDataItems.empty());
}

TEST_F(RoomUndoTest, TheHistoryEndsWithTheScreen) {
  OpenRoom();
  TapCell(13001);
  Frames(1);
  ASSERT_TRUE(Undo().history().CanUndo());
  CloseRoom();
  OpenRoom();
  Frames(1);
  EXPECT_FALSE(Undo().history().CanUndo());
  Click("UI/Undo");
  // The sofa comes back from the save, and loading it does not count as a step, so undo has
  // nothing to take away.
  EXPECT_EQ(Room(), "bg 11024 | 13001 @0,0");
}

TEST_F(RoomUndoTest, AHundredStepsAreKept) {
  OpenRoom();
  TapCell(13001);
  Frames(1);
  RoomMoveItem* sofa = Items().front();
  // The frame in each turn makes each move a step of its own; without it the moves would run
  // together. With the placing that makes 121 steps.
  for (int i = 1; i <= 120; ++i) {
    sofa->node().rect().SetAnchoredPosition({float(i), 0});
    Frames(1);
  }
  EXPECT_EQ(Undo().history().undoSteps(), UndoHistory<foundation::LocalRoomData>::kMaxSteps);
  for (int i = 0; i < 150; ++i) Click("UI/Undo");
  // Of 121 steps the newest 100 stay, so the placing and the moves to 1 through 20 can no longer
  // be undone. Undoing the move to 21 leads back to x = 20, and the other 50 clicks find nothing
  // to do.
  EXPECT_EQ(Room(), "bg 11024 | 13001 @20,0") << "the oldest 21 steps were dropped";
}

}  // namespace
}  // namespace room::testing_support
