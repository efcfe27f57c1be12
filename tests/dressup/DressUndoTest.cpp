// Undo and redo on the dress-up screen: one step per thing the child did,
// however many frames the wardrobe takes to settle it.
#include <gtest/gtest.h>

#include "DressFixture.h"
#include "dressup/DressPanel.h"
#include "dressup/DressUndo.h"
#include "foundation/panels/DressOpenType.h"
#include "foundation/panels/PanelController.h"
#include "foundation/panels/PanelRegistry.h"
#include "platform/input/Input.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"

namespace dressup::test {
namespace {

using foundation::PanelController;

class OpenAtOnce : public DressPanel {
 public:
  // The base set-up runs first and the flag is cleared last, so the screen takes taps without its
  // loading sequence.
  void OnInit() override {
    DressPanel::OnInit();
    isLoading = false;
  }
};

// The screens the dress-up screen opens on its own.
class Elsewhere : public foundation::PanelBase {};

// Opens a new doll in SetUp, so each test starts from the body 20102 and an empty history. The
// helpers are public, and Frames is made so, because the steps in the case table are lambdas
// outside the class.
class DressUndoTest : public DressFixture {
 public:
  using DressFixture::Frames;
  void SetUp() override {
    DressFixture::SetUp();
    platform::Node* canvas = engine.scene().root().AddChild("CanvasRoot");
    for (const char* layer : {"Canvas", "CanvasEffect", "CanvasWindows", "CanvasTips"}) canvas->AddChild(layer);
    PanelController::Instance().Init(engine.scene());
    foundation::PanelRegistry::Register(DressPanel::kName,
                                        [](platform::Node& holder) -> foundation::PanelBase& { return holder.Add<OpenAtOnce>(); });
    for (const char* name : {"BookPanel", "SigninPanel", "RoomPanel", "DicePanel", "Toast"}) {
      // These names share one class that has no name of its own, so each is registered explicitly
      // under its name with a layout to match.
      foundation::PanelRegistry::Register(name, [](platform::Node& holder) -> foundation::PanelBase& {
        return holder.Add<Elsewhere>();
      });
      loader->layouts[name] = std::string(R"({"name": ")") + name + R"(", "components": [{"type": "CanvasGroup"}]})";
    }
    for (int id : {20201, 21001, 21501}) {
      auto* record = const_cast<foundation::DressJsonObject*>(foundation::CommonData::Instance().DressTableData.Find(id));
      record->isUnlock = true;
    }
    PanelController::Instance().Open(DressPanel::kName, {foundation::DressOpenType::Create});
    Settle();
    role = DressRole::_instance;
  }

  // Enough frames for a tap to settle and count.
  void Settle() { Frames(DressUndo::kSettleFrames + 3); }
  // Looked up on the panel root at each call, so it follows a reopened screen; the screen must be
  // open, because the root is dereferenced.
  DressUndo& Undo() { return *PanelController::Instance().PanelRoot(DressPanel::kName)->Get<DressUndo>(); }
  void Tap(std::string_view path) {
    platform::Node* node = PanelController::Instance().PanelRoot(DressPanel::kName)->Find(path);
    ASSERT_NE(node, nullptr) << path;
    node->Get<platform::ui::Button>()->Click();
    Settle();
  }
  void Wear(int id) {
    Click(id);
    Settle();
  }
  // Reads the look through the same Capture that the history uses. The lists are compared in
  // order, and the expected ones are written with ascending ids.
  std::vector<int> WornNow() const {
    DressLook look;
    DressUndo::Capture(look);
    return look.worn;
  }
};

struct DressCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  std::function<void(DressUndoTest&)> steps;
  std::vector<int> worn;
  bool canUndo, canRedo;
};

class DressUndoSteps : public DressUndoTest, public ::testing::WithParamInterface<DressCase> {};

TEST_P(DressUndoSteps, LeaveTheDollAsBeforeOrAfter) {
  GetParam().steps(*this);
  EXPECT_EQ(WornNow(), GetParam().worn);
  EXPECT_EQ(Undo().history().CanUndo(), GetParam().canUndo);
  EXPECT_EQ(Undo().history().CanRedo(), GetParam().canRedo);
}

const DressCase kDressCases[] = {
    {"NothingToUndo", [](DressUndoTest& t) { t.Tap("UI/Undo"); }, {20102}, false, false},
    {"PutOnUndone",
     [](DressUndoTest& t) {
       t.Wear(20201);
       // This was the only step, so the history is back at its start: nothing more to undo, one
       // step to redo.
       t.Tap("UI/Undo");
     },
     {20102}, false, true},
    {"TwoUndosOneRedo",
     [](DressUndoTest& t) {
       t.Wear(20201);
       t.Wear(21001);
       t.Tap("UI/Undo");
       t.Tap("UI/Undo");
       // The looks are body, body with hair, then hair and skirt. Two undos reach the first and
       // one redo the second, leaving a step in each direction.
       t.Tap("UI/Redo");
     },
     {20102, 20201}, true, true},
    {"TakeOffUndone",
     [](DressUndoTest& t) {
       t.Wear(21001);
       // Clicking a worn item takes it off, which is a step of its own; undoing it puts the skirt
       // back.
       t.Wear(21001);
       t.Tap("UI/Undo");
     },
     {20102, 21001}, true, true},
    {"ReplacingInOneSlotIsOneStep",  // the dress takes the skirt's slot over two frames
     [](DressUndoTest& t) {
       t.Wear(21001);
       t.Wear(21101);
       // One undo must bring the skirt straight back, without stopping at a passing state between
       // the two items.
       t.Tap("UI/Undo");
     },
     {20102, 21001}, true, true},
    {"ClearIsOneStep",
     [](DressUndoTest& t) {
       t.Wear(20201);
       t.Wear(21001);
       t.Tap("UI/Delete");
       // The clearing happens only after this answer. Both items must return with a single undo,
       // while the two steps that put them on stay undoable.
       t.Tap("UI/DeleteTip/bg/Yes");
       t.Tap("UI/Undo");
     },
     {20102, 20201, 21001}, true, true},
    {"RandomOutfitIsOneStep",
     [](DressUndoTest& t) {
       t.Tap("UI/Random");
       // The random outfit arrives over several frames, so extra ones are run before undoing; an
       // undo partway would not cover the whole outfit.
       t.Frames(10);
       t.Tap("UI/Undo");
     },
     {20102}, false, true},
    {"NewChangeDropsRedo",
     [](DressUndoTest& t) {
       t.Wear(20201);
       t.Tap("UI/Undo");
       // A new change after an undo discards the step that could have been redone, so the hair
       // 20201 cannot come back.
       t.Wear(21501);
     },
     {20102, 21501}, true, false},
};

INSTANTIATE_TEST_SUITE_P(Steps, DressUndoSteps, ::testing::ValuesIn(kDressCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DressUndoTest, AHairColourIsAStepOfItsOwn) {
  const std::string before = role->HairColorID();
  Wear(20201);
  // The colour is set on the role directly, without the mixer, so the history has to notice it by
  // itself. Undo must then restore the colour and leave the hair on.
  role->SetHairColorID("112233");
  Settle();
  Tap("UI/Undo");
  EXPECT_EQ(role->HairColorID(), before);
  EXPECT_EQ(WornNow(), (std::vector<int>{20102, 20201}));
  Tap("UI/Redo");
  EXPECT_EQ(role->HairColorID(), "112233");
}

TEST_F(DressUndoTest, UndoRedrawsTheDollAndTheRemoveCells) {
  Wear(21001);
  Tap("UI/Undo");
  EXPECT_FALSE(Worn(21001));
  // The remove cell is selected while nothing is worn in its slot, so it must flip with both undo
  // and redo.
  EXPECT_TRUE(RemoveSelected(10));
  // Checks what is drawn as well as what the model says is worn, since a restored look must reach
  // the doll too.
  EXPECT_EQ(role->DrawnItems(), (std::vector<int>{20102}));
  Tap("UI/Redo");
  EXPECT_FALSE(RemoveSelected(10));
  EXPECT_EQ(role->DrawnItems(), (std::vector<int>{20102, 21001}));
}

TEST_F(DressUndoTest, TheKeysUndoAndRedo) {
  Wear(20201);
  // The key goes in through the engine's input, so this covers the path from keyboard to history
  // without the buttons.
  engine.input().Edit(platform::Input::EditKey::Undo);
  Settle();
  EXPECT_FALSE(Worn(20201));
  engine.input().Edit(platform::Input::EditKey::Redo);
  Settle();
  EXPECT_TRUE(Worn(20201));
}

TEST_F(DressUndoTest, ShowingTheScreenAgainStartsAFreshHistory) {
  Wear(20201);
  // Opened again without being closed first. The history must restart from the new doll, or undo
  // could bring back the hair worn before.
  PanelController::Instance().Open(DressPanel::kName, {foundation::DressOpenType::Create});
  Settle();
  EXPECT_FALSE(Undo().history().CanUndo());
  Tap("UI/Undo");
  EXPECT_EQ(WornNow(), (std::vector<int>{20102})) << "undo never goes past the doll the screen opened with";
}

TEST_F(DressUndoTest, UndoChangesNoFileAndTheHistoryEndsWithTheScreen) {
  Wear(20201);
  Tap("UI/Undo");
  // Undo works in memory only: without a save, not even the dolls' folder may be created.
  EXPECT_FALSE(std::filesystem::exists(engine.paths().persistentData + "/BodyDir"));
  PanelController::Instance().Close(DressPanel::kName);
  Frames(5);
  PanelController::Instance().Open(DressPanel::kName, {foundation::DressOpenType::Create});
  Settle();
  EXPECT_FALSE(Undo().history().CanUndo());
  EXPECT_FALSE(Undo().history().CanRedo());
}

}  // namespace
}  // namespace dressup::test
