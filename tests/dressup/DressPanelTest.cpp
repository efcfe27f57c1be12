/*
 * Drives the dress-up screen as a player would: the screen is opened through PanelController,
 * buttons are clicked by node path, and frames are run so the effects can settle. The outcome is
 * read back from the doll files, the game counters, the worn items and a shared log of the other
 * screens that were opened. SetUp puts substitute screens behind the names the dress-up screen
 * leads to, so a test can see where it went without loading the real ones. The log, the clock and
 * the data tables are shared state, so each test depends on SetUp having prepared them before the
 * screen opens.
 */
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "DressFixture.h"
#include "dressup/ColorPanel.h"
#include "dressup/CustomColor.h"
#include "dressup/DressDraft.h"
#include "dressup/DressHorizontalItem.h"
#include "dressup/DressPanel.h"
#include "foundation/events/EventCenter.h"
#include "foundation/helpers/Helper.h"
#include "foundation/panels/DressOpenType.h"
#include "foundation/panels/PanelController.h"
#include "foundation/panels/PanelRegistry.h"
#include "foundation/panels/ToastType.h"
#include "foundation/progress/GameData.h"
#include "foundation/ports/Speech.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/readaloud/ReadAloud.h"
#include "foundation/save/LocalDataManager.h"
#include "foundation/store/PrefsData.h"
#include "foundation/time/DateTime.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/store/Store.h"
#include "platform/speech/RecordingSpeech.h"
#include "platform/ui/Text.h"
#include "support/RecordingAdverts.h"

namespace dressup::test {

using foundation::PanelController;

// The arguments are held by value, so a test can still inspect them after the screen that received
// them has gone.
struct Opened {
  std::string name;
  foundation::PanelArgs args;
};
// One log for all Destination types, in the order they were shown. SetUp empties it; counts taken
// later in a test are running totals unless the test clears it itself.
inline std::vector<Opened> opened;

// A screen the dress-up screen leads to; records how it was opened.
template <const char* Name>
class Destination : public foundation::PanelBase {
 public:
  // Each instantiation carries its own name, which lets Register<Destination<Name>>() file it
  // under that name without a separate class per screen.
  static constexpr const char* kName = Name;
  void OnShow(const foundation::PanelArgs& para) override { opened.push_back({Name, para}); }
};
// These are arrays rather than string literals passed directly, because a literal cannot be a
// template argument while an array with static storage can.
constexpr char kRoom[] = "RoomPanel";
constexpr char kDice[] = "DicePanel";
constexpr char kBook[] = "BookPanel";
constexpr char kSignin[] = "SigninPanel";
constexpr char kToast[] = "Toast";

// The loading sequence belongs to the panel framework and needs the start-up
// object; here the screen opens directly.
class DirectDressPanel : public DressPanel {
 public:
  void OnInit() override {
    DressPanel::OnInit();
    // Cleared after the base call, so that whatever DressPanel::OnInit leaves in the flag is
    // overridden.
    isLoading = false;
  }
};

class DressPanelTest : public DressFixture {
 protected:
  void SetUp() override {
    DressFixture::SetUp();
    opened.clear();
    // The clock is pinned because the sign-in tests depend on what counts as today. The setting is
    // global, so TearDown lifts it again with nullopt.
    foundation::SetNowForTesting(foundation::FromLocal({2024, 4, 25, 10, 30, 0}));
    platform::Node* canvas = engine.scene().root().AddChild("CanvasRoot");
    // The layers are built before Init is handed the scene, so the controller has them from the
    // start.
    for (const char* layer : {"Canvas", "CanvasEffect", "CanvasWindows", "CanvasTips"}) canvas->AddChild(layer);
    PanelController::Instance().Init(engine.scene());
    // A factory is registered under DressPanel's own name, so opening that name yields the
    // subclass while Find<DressPanel>() still finds it through the base type.
    foundation::PanelRegistry::Register(DressPanel::kName, [](platform::Node& holder) -> foundation::PanelBase& {
      return holder.Add<DirectDressPanel>();
    });
    Stand<kRoom>();
    Stand<kDice>();
    Stand<kBook>();
    Stand<kSignin>();
    Stand<kToast>();
    // The random outfit's pool: one hair, one skirt, one hat, two shoes.
    for (int id : {20201, 21001, 21501, 21701, 21702}) Unlock(id);
    // Suit 900 contains 21601, which is not among the ids unlocked above, so the suit test also
    // covers wearing an item outside the random pool.
    Book(900, {21001, 21601});
  }
  void TearDown() override {
    foundation::SetNowForTesting(std::nullopt);
    DressFixture::TearDown();
  }

  // Registers the substitute screen together with a minimal layout for it. For kRoom the text
  // becomes {"name": "RoomPanel", "components": [{"type": "CanvasGroup"}]}.
  template <const char* Name>
  void Stand() {
    foundation::PanelRegistry::Register<Destination<Name>>();
    loader->layouts[Name] = std::string(R"({"name": ")") + Name + R"(", "components": [{"type": "CanvasGroup"}]})";
  }
  void Unlock(int id) {
    // Find hands out a const record, and the cast lets the test change the shared table entry in
    // place. This has to happen before the screen opens if the wardrobe is to be built from it.
    auto* record = const_cast<foundation::DressJsonObject*>(foundation::CommonData::Instance().DressTableData.Find(id));
    // A fatal assertion leaves only the function it stands in, so a failure here ends the helper
    // and the calling test carries on. It also requires the helper to return void.
    ASSERT_NE(record, nullptr);
    record->isUnlock = true;
  }
  void Book(int id, std::vector<int> items) {
    foundation::BookJsonObject book;
    book.ID = id;
    book.isSuit = foundation::SuitType::Suit;
    book.group.suitId = std::move(items);
    foundation::CommonData::Instance().BookTable.Add(id, book);
  }

  // Opens the screen and runs two frames before picking up the role. The pointer must be fetched
  // again at each opening, because DressRole::_instance is null once the screen has closed.
  void Open(foundation::PanelArgs args) {
    PanelController::Instance().Open(DressPanel::kName, std::move(args));
    Frames(2);
    role = DressRole::_instance;
  }
  // Gives null when the screen is not open, which the tests use as the sign that it has closed.
  DressPanel* Panel() const { return PanelController::Instance().Find<DressPanel>(); }
  platform::Node* Node(std::string_view path) const {
    platform::Node* root = PanelController::Instance().PanelRoot(DressPanel::kName);
    return root ? root->Find(path) : nullptr;
  }
  // Calls Click on the button directly, without a pointer position, so it reaches buttons in
  // hidden windows too. The two frames afterwards let the click take effect before the test looks.
  void Tap(std::string_view path) {
    platform::Node* node = Node(path);
    ASSERT_NE(node, nullptr) << path;
    ASSERT_NE(node->Get<platform::ui::Button>(), nullptr) << path;
    node->Get<platform::ui::Button>()->Click();
    Frames(2);
  }
  // Tabs are looked up by category in the wardrobe model rather than by path, so the screen must
  // be open for the map to hold them.
  void TapTab(BigEquipType category) {
    auto& tabs = DressData::Instance().DressHorizontal;
    ASSERT_TRUE(tabs.contains(category));
    tabs.at(category)->transform()->Get<platform::ui::Button>()->Click();
    Frames(1);
  }
  // Saves through the question, as the player does.
  void SaveAndLeave() {
    Tap("UI/Save");
    Tap("UI/SaveTip/bg/Yes");
  }
  // Counts since the log was last cleared, not since the screen was last opened: a test that
  // leaves to the room twice sees 1 and then 2.
  int Count(std::string_view name) const {
    return int(std::count_if(opened.begin(), opened.end(), [&](const Opened& o) { return o.name == name; }));
  }
  // The colour grid's last swatch (the grid also holds the mixer's "Draw").
  platform::Node* LastSwatch() const {
    // A missing grid ends the loop at once and gives null, which callers check. Otherwise each
    // child not named "Draw" replaces the one before, so the last swatch remains.
    platform::Node* grid = Node("UI/ColorPanel/Grid");
    platform::Node* swatch = nullptr;
    for (std::size_t i = 0; grid && i < grid->childCount(); ++i)
      if (grid->child(i)->name() != "Draw") swatch = grid->child(i);
    return swatch;
  }
  // Visibility is judged by the node's own CanvasGroup: alpha above zero and interactable. Node
  // activity and parents are not considered, and a path that is not found counts as not shown.
  bool Shown(std::string_view path) const {
    platform::Node* node = Node(path);
    auto* group = node ? node->Get<platform::CanvasGroup>() : nullptr;
    return group && group->alpha > 0 && group->interactable;
  }
  std::string Text(std::string_view path) const {
    platform::Node* node = Node(path);
    return node && node->Get<platform::ui::Text>() ? node->Get<platform::ui::Text>()->text() : "<none>";
  }
  std::string DollFile(int number) const {
    return engine.paths().persistentData + "/BodyDir/BodySave_" + std::to_string(number) + ".data";
  }
  // Reads the file back through the data manager instead of looking at the screen, so the tests
  // check what was really stored. An empty result means there was nothing to read, so callers
  // assert it before use.
  std::optional<foundation::LocalRoleData> Doll(int number) {
    return foundation::LocalDataManager::Instance().ReadData<foundation::LocalRoleData>(
        "BodyDir/BodySave_" + std::to_string(number) + ".data");
  }
  foundation::GameData& Game() { return foundation::PlayerProgress::Instance().GameData(); }
  bool Has(const std::vector<int>& ids, int id) const { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

  ::testing_support::RecordingAdverts ads;
  // Declared after ads because it refers to it: members are destroyed in reverse order, so the
  // binding goes before the recorder.
  foundation::ports::Adverts::Binding adsBound{ads};
};

// Walks through three openings: one left without saving, then two saved dolls. The number is taken
// at the save, so the abandoned doll leaves no gap and the saved ones become 1 and 2.
TEST_F(DressPanelTest, NewDollsAreNumberedOnlyWhenSaved) {
  Open({foundation::DressOpenType::Create});
  ASSERT_NE(Panel(), nullptr);
  EXPECT_TRUE(Panel()->isAdd);
  EXPECT_TRUE(Worn(20102)) << "the default body is put on";
  // Leaving without saving does not use a number.
  Tap("UI/Return");
  Tap("UI/SaveTip/bg/No");
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_EQ(Count(kRoom), 1);
  EXPECT_EQ(Game().BodySaveSum(), 0);
  EXPECT_EQ(ads.interstitials, 1);
  EXPECT_TRUE(DressData::Instance().DressAllGridItem.empty()) << "the wardrobe model goes with the screen";
  EXPECT_EQ(DressRole::_instance, nullptr);

  Open({foundation::DressOpenType::Create, 77});  // a second argument is ignored
  // While the new doll is unsaved the current id stays 0; the save below turns it into 1.
  EXPECT_EQ(foundation::PlayerProgress::Instance().currentSaveID, 0);
  Click(21001);
  Frames(2);
  SaveAndLeave();
  EXPECT_EQ(Game().BodySaveSum(), 1);
  EXPECT_EQ(foundation::PlayerProgress::Instance().currentSaveID, 1);
  auto first = Doll(1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->SaveNameID, 1);
  EXPECT_TRUE(Has(first->RoleDataIDList(), 21001));
  // Saving new doll n stores a "TaskNO" key ending in n. Checking that the next key is absent
  // shows that one save marks just one number.
  EXPECT_EQ(foundation::PrefsData::Instance().GetInt("TaskNO1", 0), 1);
  EXPECT_FALSE(foundation::PrefsData::Instance().HasKey("TaskNO2"));
  // This counter follows saved new dolls: 1 here and 2 after the second save, while a failed save
  // leaves it at 0.
  EXPECT_EQ(Game().GetCollectItem(3), 1);
  EXPECT_EQ(Count(kRoom), 2);
  EXPECT_EQ(Panel(), nullptr);

  Open({foundation::DressOpenType::Create});
  Click(21501);
  Frames(2);
  SaveAndLeave();
  EXPECT_EQ(Game().BodySaveSum(), 2);
  auto second = Doll(2);
  ASSERT_TRUE(second);
  EXPECT_TRUE(Has(second->RoleDataIDList(), 21501));
  // Doll 1 wore 21001, so finding it here would mean the earlier look had leaked into the next
  // opening.
  EXPECT_FALSE(Has(second->RoleDataIDList(), 21001)) << "a new doll starts bare";
  EXPECT_EQ(foundation::PrefsData::Instance().GetInt("TaskNO2", 0), 1);
  EXPECT_EQ(Game().GetCollectItem(3), 2);
}

// An edit must write back to the file it came from. With two dolls on record, the save has to
// leave the count at 2 and create no file 3, while keeping the old items and hair colour beside
// the new item.
TEST_F(DressPanelTest, EditingASavedDollKeepsItsNumber) {
  Game().SetBodySaveSum(2);
  foundation::LocalRoleData doll;
  doll.SaveNameID = 2;
  doll.HairColor = "123456";
  doll.roleData = {20101, 21501};
  // The path is only a prefix: SaveNameID completes it, so this doll lands in BodySave_2.data,
  // where Doll(2) looks for it.
  ASSERT_TRUE(foundation::LocalDataManager::Instance().SaveData(doll, "BodyDir/BodySave_"));

  Open({foundation::DressOpenType::Edit, 2});
  ASSERT_NE(Panel(), nullptr);
  EXPECT_FALSE(Panel()->isAdd);
  EXPECT_TRUE(Worn(21501));
  EXPECT_TRUE(Worn(20101));
  EXPECT_EQ(role->HairColorID(), "123456");
  Click(21001);
  Frames(2);
  // Leaves towards the dice screen instead of the room, so the save is also checked for the other
  // exit.
  Tap("UI/ToDice");
  Tap("UI/SaveTip/bg/Yes");
  EXPECT_EQ(Game().BodySaveSum(), 2);
  EXPECT_FALSE(std::filesystem::exists(DollFile(3)));
  auto saved = Doll(2);
  ASSERT_TRUE(saved);
  EXPECT_TRUE(Has(saved->RoleDataIDList(), 21001));
  EXPECT_TRUE(Has(saved->RoleDataIDList(), 21501));
  EXPECT_EQ(saved->HairColor, "123456");
  EXPECT_FALSE(foundation::PrefsData::Instance().HasKey("TaskNO1")) << "an edit is not a new doll";
  EXPECT_EQ(Count(kDice), 1);
}

// The second argument is a book id here, not a doll number. The suit is put on a new doll, so with
// four dolls counted the save takes number 5.
TEST_F(DressPanelTest, ASuitFromTheBookIsANewDollWearingIt) {
  Game().SetBodySaveSum(4);
  Open({foundation::DressOpenType::Suit, 900});
  ASSERT_NE(Panel(), nullptr);
  EXPECT_TRUE(Panel()->isAdd);
  EXPECT_TRUE(Worn(21001));
  EXPECT_TRUE(Worn(21601));
  SaveAndLeave();
  EXPECT_EQ(Game().BodySaveSum(), 5);
  auto saved = Doll(5);
  ASSERT_TRUE(saved);
  EXPECT_TRUE(Has(saved->RoleDataIDList(), 21601));
}

// No file for doll 9 is written here. The screen must still open, stay in edit mode and keep 9 as
// the current id.
TEST_F(DressPanelTest, AnEditOfAMissingDollStillOpensTheScreen) {
  Open({foundation::DressOpenType::Edit, 9});
  ASSERT_NE(Panel(), nullptr);
  EXPECT_FALSE(Panel()->isAdd);
  EXPECT_EQ(foundation::PlayerProgress::Instance().currentSaveID, 9);
}

// The first question was asked on the way to the room. After it is closed, a question asked on the
// way to the dice must lead to the dice alone and save one doll, so nothing of the first may
// linger.
TEST_F(DressPanelTest, ClosingTheSaveQuestionForgetsItsAnswers) {
  Open({foundation::DressOpenType::Create});
  Tap("UI/Save");
  EXPECT_TRUE(Shown("UI/SaveTip"));
  Tap("UI/SaveTip/bg/Close");
  EXPECT_FALSE(Shown("UI/SaveTip"));
  // Hidden, the question cannot be answered.
  Tap("UI/SaveTip/bg/Yes");
  EXPECT_EQ(Game().BodySaveSum(), 0);
  Tap("UI/ToDice");
  Tap("UI/SaveTip/bg/Yes");
  EXPECT_EQ(Game().BodySaveSum(), 1);
  EXPECT_EQ(Count(kDice), 1);
  EXPECT_EQ(Count(kRoom), 0);
  EXPECT_TRUE(std::filesystem::exists(DollFile(1)));
  EXPECT_FALSE(std::filesystem::exists(DollFile(2)));
}

// Both requests are made on the panel directly, with no answer in between. One Yes must then save
// a single doll and follow the later request, to the dice.
TEST_F(DressPanelTest, AskingTwiceStillSavesOnce) {
  Open({foundation::DressOpenType::Create});
  Panel()->SaveTip();
  Panel()->SaveTipToDice();
  Tap("UI/SaveTip/bg/Yes");
  EXPECT_EQ(Game().BodySaveSum(), 1);
  EXPECT_EQ(Count(kDice), 1);
  EXPECT_EQ(Count(kRoom), 0);
}

TEST_F(DressPanelTest, AFailedSaveSaysSoAndStillMovesOn) {
  // The data folder is a file: nothing can be written under it.
  std::string blocked = data / "blocked";
  std::ofstream(blocked) << "x";
  // The root is switched before the screen opens, so the whole session runs against a folder that
  // cannot be written.
  foundation::LocalDataManager::Instance().SetRoot(blocked);
  Open({foundation::DressOpenType::Create});
  SaveAndLeave();
  ASSERT_EQ(Count(kToast), 1);
  // The reference points into the log, so it holds only while no further screen is opened; the
  // checks below run no frames.
  const Opened& toast = *std::find_if(opened.begin(), opened.end(), [](const Opened& o) { return o.name == kToast; });
  // The size is asserted first because the next checks index the arguments. std::any_cast needs
  // the exact stored type and throws otherwise, so the types are part of what is tested.
  ASSERT_EQ(toast.args.size(), 2u);
  EXPECT_EQ(std::any_cast<foundation::ToastType>(toast.args[0]), foundation::ToastType::LangID);
  EXPECT_EQ(std::any_cast<int>(toast.args[1]), DressPanel::kSaveFailedText);
  EXPECT_EQ(Count(kRoom), 1);
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_EQ(Game().GetCollectItem(3), 0);
}

TEST_F(DressPanelTest, TheRandomOutfitDrawsOneItemPerPoolCategoryOnTheClock) {
  Open({foundation::DressOpenType::Create});
  Click(21601);  // gloves: not in the pool, taken off first
  Frames(2);
  ASSERT_TRUE(Worn(21601));
  // Several rounds are run because the shoes are drawn by chance. Each round also starts from the
  // outfit of the one before, so items already worn must not upset the next draw.
  for (int round = 0; round < 4; ++round) {
    Tap("UI/Random");
    EXPECT_FALSE(Worn(21601));
    // The items go on over several frames. Right after the tap only the removal of the gloves is
    // checked; the new outfit is checked after these further frames.
    Frames(8);
    EXPECT_TRUE(Worn(20201));
    EXPECT_TRUE(Worn(21001));
    EXPECT_TRUE(Worn(21501));
    // The two flags must differ, so wearing both shoes fails just as wearing neither does.
    EXPECT_NE(Worn(21701), Worn(21702)) << "one of the two shoes, round " << round;
    EXPECT_TRUE(Worn(20102)) << "the body stays";
  }
}

// The two controls are hidden in different ways: the colour row through its CanvasGroup, the clear
// button by being deactivated. Moving between the two hair tabs must leave the row up.
TEST_F(DressPanelTest, TheHairTabsShowTheColourRowInPlaceOfTheClearButton) {
  Open({foundation::DressOpenType::Create});
  ASSERT_NE(ColorPanel::_instance, nullptr);
  EXPECT_FALSE(Shown("UI/ColorPanel"));
  EXPECT_TRUE(Node("UI/Delete")->activeSelf());
  TapTab(BigEquipType::FrontHair);
  EXPECT_TRUE(Shown("UI/ColorPanel"));
  EXPECT_FALSE(Node("UI/Delete")->activeSelf());
  TapTab(BigEquipType::BackHair);
  EXPECT_TRUE(Shown("UI/ColorPanel"));
  TapTab(BigEquipType::Dress);
  EXPECT_FALSE(Shown("UI/ColorPanel"));
  EXPECT_TRUE(Node("UI/Delete")->activeSelf());
}

TEST_F(DressPanelTest, TheMixerStartsOnTheSwatchAndOnlyYesTintsTheDoll) {
  Open({foundation::DressOpenType::Create});
  TapTab(BigEquipType::FrontHair);
  platform::Node* swatch = LastSwatch();
  ASSERT_NE(swatch, nullptr);
  swatch->Get<platform::ui::Button>()->Click();
  EXPECT_EQ(role->HairColorID(), "8A5A3C");

  // No hair is worn: both previews are hidden.
  Tap("UI/ColorPanel/Grid/Draw");
  EXPECT_TRUE(Shown("UI/CustomColor"));
  EXPECT_FALSE(Node("UI/CustomColor/BG/Hair/fronthair")->activeSelf());
  EXPECT_FALSE(Node("UI/CustomColor/BG/Hair/backhair")->activeSelf());
  // The channels are the hex pairs of the doll's colour 8A5A3C in decimal: 8A is 138, 5A is 90 and
  // 3C is 60.
  EXPECT_EQ(Text("UI/CustomColor/BG/ColorR/Value"), "138");
  EXPECT_EQ(Text("UI/CustomColor/BG/ColorG/Value"), "90");
  EXPECT_EQ(Text("UI/CustomColor/BG/ColorB/Value"), "60");
  Node("UI/CustomColor/BG/ColorR")->Get<platform::ui::Slider>()->SetValue(0.5f);
  // Slider values run from 0 to 1 and are scaled to 255: 0.5 gives 127.5, shown rounded up as 128.
  EXPECT_EQ(Text("UI/CustomColor/BG/ColorR/Value"), "128");
  Tap("UI/CustomColor/BG/No");
  EXPECT_FALSE(Shown("UI/CustomColor"));
  EXPECT_EQ(role->HairColorID(), "8A5A3C");

  Click(20201);
  Frames(2);
  Tap("UI/ColorPanel/Grid/Draw");
  // Only the preview for the kind of hair that is worn appears; 20201 is a front hair, so the back
  // one stays hidden.
  EXPECT_TRUE(Node("UI/CustomColor/BG/Hair/fronthair")->activeSelf());
  EXPECT_FALSE(Node("UI/CustomColor/BG/Hair/backhair")->activeSelf());
  EXPECT_EQ(Text("UI/CustomColor/BG/ColorR/Value"), "138") << "the mixer starts on the doll's colour again";
  Node("UI/CustomColor/BG/ColorR")->Get<platform::ui::Slider>()->SetValue(0.5f);
  Node("UI/CustomColor/BG/ColorG")->Get<platform::ui::Slider>()->SetValue(0.f);
  Node("UI/CustomColor/BG/ColorB")->Get<platform::ui::Slider>()->SetValue(1.f);
  Tap("UI/CustomColor/BG/Yes");
  EXPECT_FALSE(Shown("UI/CustomColor"));
  // Sliders at 0.5, 0 and 1 give 128, 0 and 255, which are the pairs 80, 00 and FF.
  EXPECT_EQ(role->HairColorID(), "8000FF");
}

TEST_F(DressPanelTest, TheSwatchOfTheHairColourIsMarked) {
  Open({foundation::DressOpenType::Create});
  TapTab(BigEquipType::FrontHair);
  platform::Node* swatch = LastSwatch();
  ASSERT_NE(swatch, nullptr);
  platform::Node* mark = swatch->Find("select");
  ASSERT_NE(mark, nullptr);
  swatch->Get<platform::ui::Button>()->Click();
  Frames(1);
  EXPECT_TRUE(mark->activeSelf());
  role->SetHairColorID("8000FF");  // mixed in the mixer: no swatch has it
  Frames(1);
  EXPECT_FALSE(mark->activeSelf());
  // The same colour in lower case must still mark the swatch, so the comparison may not depend on
  // letter case.
  role->SetHairColorID("8a5a3c");  // as an older save may spell it
  Frames(1);
  EXPECT_TRUE(mark->activeSelf());
}

// Which windows each creation of the screen opens, by whether today's
// sign-in is done or the calendar finished on an earlier day.
struct FirstOpening {
  bool signedInToday;
  int daysSigned, signinFirst, bookFirst, signinSecond, bookSecond;
};

class DressPanelFirstOpeningTest : public DressPanelTest, public ::testing::WithParamInterface<FirstOpening> {};

TEST_P(DressPanelFirstOpeningTest, OpensTheSigninOrTheBook) {
  const FirstOpening& c = GetParam();
  // The sign-in state is stored before Open, since the first opening already acts on it.
  if (c.signedInToday) foundation::Helper::SetNewDay("Signin");
  foundation::PrefsData::Instance().SetInt("SigninDay", c.daysSigned);
  Open({foundation::DressOpenType::Create});
  EXPECT_EQ(Count(kSignin), c.signinFirst);
  EXPECT_EQ(Count(kBook), c.bookFirst);
  Tap("UI/Return");
  Tap("UI/SaveTip/bg/No");
  ASSERT_EQ(Panel(), nullptr);
  // Emptying the log makes the second pair of counts cover the second opening alone.
  opened.clear();
  Open({foundation::DressOpenType::Create});
  EXPECT_EQ(Count(kSignin), c.signinSecond);
  EXPECT_EQ(Count(kBook), c.bookSecond);
}

// With no sign-in yet, the calendar opens once and then nothing. When today is signed, or seven
// days are complete, the book opens twice at first and once the next time.
INSTANTIATE_TEST_SUITE_P(Days, DressPanelFirstOpeningTest,
                         ::testing::Values(FirstOpening{false, 0, 1, 0, 0, 0}, FirstOpening{true, 1, 0, 2, 0, 1},
                                           FirstOpening{false, 7, 0, 2, 0, 1}));

// Adds dolls that are already on disk, written without touching the doll count, so files and count
// can be made to disagree.
class DressSaveFaultsTest : public DressPanelTest {
 protected:
  void WriteDoll(int number, std::string name) {
    foundation::LocalRoleData doll;
    doll.SaveNameID = number;
    doll.HairColor = "123456";
    doll.NickName = std::move(name);
    doll.roleData = {20101};
    ASSERT_TRUE(foundation::LocalDataManager::Instance().SaveData(doll, "BodyDir/BodySave_"));
  }
};

TEST_F(DressSaveFaultsTest, ANewDollAfterAStoreResetNeverTakesTheNumberOfAFileThatIsThere) {
  for (int n = 1; n <= 3; ++n) WriteDoll(n, "Doll " + std::to_string(n));
  // A file whose name has no number must be passed over without upsetting the numbering.
  std::ofstream(engine.paths().persistentData + "/BodyDir/BodySave_x.data") << "not a number";
  ASSERT_EQ(Game().BodySaveSum(), 0) << "the store forgot the dolls";
  Open({foundation::DressOpenType::Create});
  SaveAndLeave();
  // The files reach 3 while the count says 0, so the new doll becomes 4. Later the count says 9
  // while the files reach 4, and the next doll becomes 10: the larger of the two wins.
  EXPECT_EQ(Game().BodySaveSum(), 4);
  ASSERT_TRUE(Doll(4));
  for (int n = 1; n <= 3; ++n) {
    auto kept = Doll(n);
    ASSERT_TRUE(kept) << n;
    EXPECT_EQ(kept->NickName, "Doll " + std::to_string(n));
  }
  // A count ahead of the files is kept.
  Game().SetBodySaveSum(9);
  Open({foundation::DressOpenType::Create});
  SaveAndLeave();
  EXPECT_EQ(Game().BodySaveSum(), 10);
}

TEST_F(DressSaveFaultsTest, AnEditedDollKeepsHerNameAndANewDollGetsTheDefaultOne) {
  foundation::LanguageJsonObject name;
  name.ID = 10022;
  // The default name is a text with a placeholder for the doll's number, so doll 3 becomes "Doll
  // 3". The record is added before the screen opens.
  name.text = "Doll {0}";
  foundation::CommonData::Instance().LanguageData.Add(10022, name);
  WriteDoll(2, "Princess Rosalind the Second");
  Game().SetBodySaveSum(2);
  Open({foundation::DressOpenType::Edit, 2});
  Click(21001);
  Frames(2);
  SaveAndLeave();
  auto edited = Doll(2);
  ASSERT_TRUE(edited);
  EXPECT_EQ(edited->NickName, "Princess Rosalind the Second");
  EXPECT_TRUE(Has(edited->RoleDataIDList(), 21001));

  Open({foundation::DressOpenType::Create});
  SaveAndLeave();
  auto made = Doll(3);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->NickName, "Doll 3");
}

TEST_F(DressSaveFaultsTest, ASessionOnAStoreThatCannotBeWrittenStillMakesAndSavesADoll) {
  // The store's folder is a file: nothing can be stored.
  std::ofstream(data / "blocked") << "x";
  platform::Store unavailable(data / "blocked/prefs.db");
  ASSERT_FALSE(unavailable.keepsWrites());
  // Only the preferences go to the unwritable store. Doll files are written through the data
  // manager, which is why Doll(1) can still be read below.
  foundation::PrefsData::Instance().Bind(unavailable);
  Open({foundation::DressOpenType::Create});
  Click(21001);
  Frames(2);
  SaveAndLeave();
  EXPECT_EQ(Game().BodySaveSum(), 1) << "the session goes on in memory";
  auto saved = Doll(1);
  ASSERT_TRUE(saved);
  EXPECT_TRUE(Has(saved->RoleDataIDList(), 21001));
  EXPECT_EQ(Count(kRoom), 1);
  // The store above is a local object, so the preferences are bound back to the engine's store
  // before it is destroyed.
  foundation::PrefsData::Instance().Bind(engine.store());
}

}  // namespace dressup::test

namespace dressup::test {

// Winning an item and showing it are separate steps: the stored list changes first, and the open
// screen reacts only to the RewardsChanged event. Only the won item's cell may appear; 21001
// carries the same flag but was not won.
TEST_F(DressPanelTest, ItemsWonWhileTheScreenIsOpenShowAtOnceFromTheStoredLists) {
  for (int id : {20301, 21001}) {
    auto* record = const_cast<foundation::DressJsonObject*>(foundation::CommonData::Instance().DressTableData.Find(id));
    ASSERT_NE(record, nullptr);
    record->isShowStore = true;
  }
  // Passes the mode as a plain int where the other tests pass the enum. std::any keeps the two
  // apart, so the screen has to accept both.
  Open({int(foundation::DressOpenType::Create)});
  auto cellShown = [](int id) {
    DressItem* cell = DressData::Instance().Cell(id);
    return cell && cell->transform()->activeSelf();
  };
  ASSERT_FALSE(cellShown(20301));
  const std::size_t pool = DressData::Instance().AllUnlockItem[BigEquipType::Skirt].size();
  Game().SetSigninItem(20301);
  EXPECT_FALSE(cellShown(20301)) << "shown when the news comes";
  foundation::EventCenter::Broadcast(foundation::EventType::RewardsChanged);
  EXPECT_TRUE(cellShown(20301));
  EXPECT_FALSE(cellShown(21001));
  EXPECT_EQ(DressData::Instance().AllUnlockItem[BigEquipType::Skirt].size(), pool) << "the outfit pool is not refilled";

  PanelController::Instance().Close(DressPanel::kName);
  Frames(30);
  ASSERT_EQ(Panel(), nullptr);
  // Sent after the screen is gone, so a subscription that outlived the panel would call into a
  // destroyed object.
  foundation::EventCenter::Broadcast(foundation::EventType::RewardsChanged);  // no screen is listening
}

// The draft must survive a close that asks no question, be announced by a toast, and be used up by
// the opening that restores it. It does not raise the doll count until the player really saves.
TEST_F(DressPanelTest, ABreakKeepsTheDollAsADraftThatTheNextNewDollTakesBack) {
  const std::string draft = engine.paths().persistentData + "/DressDraft_0.data";
  Open({foundation::DressOpenType::Create});
  Click(21001);
  Frames(2);
  foundation::EventCenter::Broadcast(foundation::EventType::BreakComing);
  EXPECT_TRUE(std::filesystem::exists(draft));
  EXPECT_EQ(Game().BodySaveSum(), 0) << "a draft is not a saved doll";
  // Closes through the controller, which skips the save question, so the draft is all that remains
  // of the doll.
  PanelController::Instance().Close(DressPanel::kName);
  Frames(30);
  ASSERT_EQ(Panel(), nullptr);

  Open({foundation::DressOpenType::Create});
  EXPECT_TRUE(Worn(21001)) << "the doll of the break comes back";
  EXPECT_TRUE(Panel()->isAdd);
  EXPECT_EQ(Count(kToast), 1);
  EXPECT_FALSE(std::filesystem::exists(draft)) << "taken once";
  SaveAndLeave();
  auto saved = Doll(1);
  ASSERT_TRUE(saved);
  EXPECT_TRUE(Has(saved->RoleDataIDList(), 21001));
  EXPECT_NE(saved->NickName.find('1'), std::string::npos) << "named by her new number, not the draft's";

  Open({foundation::DressOpenType::Create});
  EXPECT_FALSE(Worn(21001)) << "the next new doll starts bare";
}

// The screen is reopened for a new doll, yet the draft belongs to doll 2, so the opening turns
// into an edit of her. The save must then keep the count at 2 and her name unchanged.
TEST_F(DressPanelTest, ADraftOfAnEditedDollGoesBackToThatDoll) {
  Game().SetBodySaveSum(2);
  foundation::LocalRoleData doll;
  doll.SaveNameID = 2;
  doll.NickName = "Lily";
  doll.roleData = {20101};
  ASSERT_TRUE(foundation::LocalDataManager::Instance().SaveData(doll, "BodyDir/BodySave_"));
  Open({foundation::DressOpenType::Edit, 2});
  Click(21501);
  Frames(2);
  foundation::EventCenter::Broadcast(foundation::EventType::BreakComing);
  PanelController::Instance().Close(DressPanel::kName);
  Frames(30);

  Open({foundation::DressOpenType::Create});
  EXPECT_FALSE(Panel()->isAdd);
  EXPECT_TRUE(Worn(21501));
  SaveAndLeave();
  EXPECT_EQ(Game().BodySaveSum(), 2);
  auto saved = Doll(2);
  ASSERT_TRUE(saved);
  EXPECT_TRUE(Has(saved->RoleDataIDList(), 21501));
  EXPECT_EQ(saved->NickName, "Lily");
}

TEST_F(DressPanelTest, TheSaveQuestionReadsItselfWhenTheCornerSaysSo) {
  platform::RecordingSpeech speech;
  foundation::ports::SpeechOnEngine port{speech};
  // Held in an optional so the binding can be dropped partway through the test; the recorder
  // outlives it and its requests can still be read.
  std::optional<foundation::ports::Speech::Binding> bound(std::in_place, port);
  foundation::ReadAloud::SetMode(foundation::ReadAloudMode::ReadWhenOpened);
  Open({foundation::DressOpenType::Create});
  // The text is set by the test so that the spoken words can be compared exactly, whatever the
  // layout holds.
  Node("UI/SaveTip/bg/Text")->Get<platform::ui::Text>()->SetText("Save this doll before you go?");
  Tap("UI/Save");
  Frames(10);
  bound.reset();
  ASSERT_NE(Node("UI/SaveTip/bg/ReadAloud"), nullptr);
  EXPECT_TRUE(Node("UI/SaveTip/bg/ReadAloud")->activeInHierarchy());
  // One opening of the question must give one request, not one for each frame it stays visible.
  ASSERT_EQ(speech.requests().size(), 1u);
  EXPECT_EQ(speech.requests()[0].parts.front(), "Save this doll before you go?");
}

}  // namespace
