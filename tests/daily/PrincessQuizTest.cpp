// The princess quiz with a seeded draw: what is drawn, how she is kept, and
// the tables and files that are not as they should be.
#include <filesystem>
#include <set>

#include "GiftWorld.h"
#include "daily/ResultPrincessPanel.h"
#include "daily/TestPrincessPanel.h"
#include "foundation/events/EventCenter.h"
#include "platform/ui/Text.h"
#include "support/RecordingAdverts.h"

namespace daily {
namespace {

using testing_support::DollProbe;
using testing_support::GiftWorld;

// Walks the quiz the way a player does, through the buttons of the two windows. The frame counts
// in the helpers matter: windows open, close and get destroyed over the next frames, not within
// the click.
class PrincessQuizTest : public GiftWorld {
 protected:
  ResultPrincessPanel* Result() const { return foundation::PanelController::Instance().Find<ResultPrincessPanel>(); }
  // Starts the quiz and taps "start".
  ResultPrincessPanel& Start() {
    Open(TestPrincessPanel::kName);
    ButtonOf(TestPrincessPanel::kName, "BG/YesButton")->Click();
    Frames(3);
    EXPECT_NE(Result(), nullptr);
    return *Result();
  }
  // A replaced doll stays among the children until its destroy has run, so those already marked
  // are passed over. Taking the first child blindly could return the previous princess.
  const DollProbe* Shown() const {
    platform::Node* role = PanelNode(ResultPrincessPanel::kName, "BG/Role");
    for (std::size_t i = 0; role && i < role->childCount(); ++i)
      if (!role->child(i)->destroyPending()) return role->child(i)->Get<DollProbe>();
    return nullptr;
  }
  void Again() {
    ButtonOf(ResultPrincessPanel::kName, "BG/NoButton")->Click();
    Frames(1);
  }
  void Keep() {
    ButtonOf(ResultPrincessPanel::kName, "BG/YesButton")->Click();
    Frames(3);
  }
  // Builds the path by hand instead of asking the data manager, so a test can check on disk
  // whether a doll was written.
  std::filesystem::path DollFile(int n) const {
    return std::filesystem::path(data.path()) / ("BodyDir/BodySave_" + std::to_string(n) + ".data");
  }
};

// Forty draws compare each princess with the one before, and check that doll and title belong
// together: a `ran` of 2 has to give the layers of `princesses[1]` and the name "Snowflake".
TEST_F(PrincessQuizTest, TryingAgainNeverShowsTheSamePrincessTwiceInARow) {
  Boot();
  ResultPrincessPanel& result = Start();
  std::set<int> seen;
  int last = result.ran;
  seen.insert(last);
  for (int i = 0; i < 40; ++i) {
    Again();
    ASSERT_NE(result.ran, last) << "draw " << i;
    last = result.ran;
    seen.insert(last);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->drawn.roleData, princesses[last - 1].layers);
    EXPECT_EQ(TextOf(ResultPrincessPanel::kName, "BG/title/Text"),
              (std::vector<std::string>{"Rosy", "Snowflake", "Coral"}[last - 1]));
  }
  // Guards against a draw that merely alternates between two princesses, which would pass the
  // check inside the loop.
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

// The result window must own its princess table or share in it. If it only pointed into the test
// window's data, the next draw would read memory that is gone.
TEST_F(PrincessQuizTest, TheResultKeepsItsTableWhenTheTestWindowGoes) {
  Boot();
  ResultPrincessPanel& result = Start();
  Frames(5);  // the test window's destroy has run by now
  EXPECT_FALSE(Live(TestPrincessPanel::kName));
  EXPECT_EQ(result.princessTable.size(), 3u);
  Again();
  EXPECT_NE(Shown(), nullptr);
}

// With a single princess the rule against repeats cannot hold, so trying again has to show her
// once more rather than search for another without end.
TEST_F(PrincessQuizTest, OnePrincessIsShownAgainAndNoneDisablesStart) {
  WriteTables("5#8#9", {R"({"ID":1,"stringID":"p","namelang":10341,"Princess":"Princess_1"})"});
  Boot();
  ResultPrincessPanel& result = Start();
  Again();
  EXPECT_EQ(result.ran, 1);
  EXPECT_EQ(Shown()->drawn.roleData, princesses[0].layers);
  Shutdown();

  // A row that is not a plain base name is skipped: it would name a file elsewhere.
  WriteTables("5#8#9", {R"({"ID":1,"stringID":"p","namelang":10341,"Princess":"../BodyDir/BodySave_1"})"});
  Boot();
  Open(TestPrincessPanel::kName);
  EXPECT_TRUE(Logged("not a plain base name"));
  // The only row was rejected, so there is nobody to draw and the start button must not lead on to
  // a result.
  EXPECT_FALSE(ButtonOf(TestPrincessPanel::kName, "BG/YesButton")->IsInteractable());
  EXPECT_TRUE(Logged("start is disabled"));
}

// The result window is closed through the controller between the rounds, so the second start is a
// fresh one. The count is compared with its value before the test, going up by one each time.
TEST_F(PrincessQuizTest, EachStartCountsOneForWordGoalFive) {
  Boot();
  const int before = Progress().GetCollectItem(5);
  for (int start = 1; start <= 2; ++start) {
    Start();
    foundation::PanelController::Instance().Close(ResultPrincessPanel::kName);
    Frames(3);
    EXPECT_EQ(Progress().GetCollectItem(5), before + start);
  }
}

// Collects the numbers sent with the event, so a test sees both how often it fired and for which
// doll.
struct KeptLog {
  std::vector<int> numbers;
  void On(int n) { numbers.push_back(n); }
};

// The counter says 2 but a file numbered 4 exists, so the next free number is 5: one above the
// higher of the two. Going by the counter alone would give 3 and overwrite file 4 two dolls later.
TEST_F(PrincessQuizTest, KeepingWritesTheNextDollWithHerNameOnceAndAnnouncesIt) {
  Boot();
  Progress().SetBodySaveSum(2);
  // A doll file above the counter (left by a crash) is never overwritten.
  foundation::LocalRoleData older;
  // SaveNameID supplies the number in the file name, so this becomes BodySave_4.data.
  older.SaveNameID = 4;
  ASSERT_TRUE(foundation::LocalDataManager::Instance().SaveData(older, "BodyDir/BodySave_"));
  KeptLog log;
  foundation::EventCenter::AddListener(foundation::EventType::PrincessKept, &log, &KeptLog::On);
  ResultPrincessPanel& result = Start();
  const int shown = result.ran;
  // Two taps in one frame, before the window has gone.
  platform::ui::Button* keep = ButtonOf(ResultPrincessPanel::kName, "BG/YesButton");
  // The second click arrives while the window is still there. It must do nothing: a single event
  // with number 5 and no sixth file show that she was kept once.
  keep->Click();
  keep->Click();
  Frames(3);
  // The log is a local variable, so its listener has to be removed before the test ends.
  foundation::EventCenter::RemoveListener(foundation::EventType::PrincessKept, &log, &KeptLog::On);

  EXPECT_EQ(log.numbers, std::vector<int>{5});
  EXPECT_EQ(Progress().BodySaveSum(), 5);
  EXPECT_FALSE(std::filesystem::exists(DollFile(6)));
  auto doll = foundation::LocalDataManager::Instance().ReadData<foundation::LocalRoleData>("BodyDir/BodySave_5.data");
  ASSERT_TRUE(doll);
  EXPECT_EQ(doll->SaveNameID, 5);
  EXPECT_EQ(doll->NickName, (std::vector<std::string>{"Rosy", "Snowflake", "Coral"}[shown - 1]));
  EXPECT_EQ(doll->roleData, princesses[shown - 1].layers);
  EXPECT_FALSE(Live(ResultPrincessPanel::kName));
  EXPECT_TRUE(Live("PrincessRewarPanel"));
  platform::Node* won = PanelNode("PrincessRewarPanel", "BG/Won");
  ASSERT_TRUE(won);
  EXPECT_EQ(won->Get<platform::ui::Text>()->text(), doll->NickName + " joins your dolls!");
  platform::Node* show = PanelNode("PrincessRewarPanel", "BG/Show");
  // Exactly one doll is expected in the reward window, and it must be the one that was on show
  // when the button was tapped.
  ASSERT_TRUE(show && show->childCount() == 1);
  EXPECT_EQ(show->child(0)->Get<DollProbe>()->drawn.roleData, princesses[shown - 1].layers);

  // She is a saved doll like any other after a restart.
  Shutdown();
  Boot();
  EXPECT_EQ(Progress().BodySaveSum(), 5);
  EXPECT_TRUE(foundation::LocalDataManager::Instance().ReadData<foundation::LocalRoleData>("BodyDir/BodySave_5.data"));
}

TEST_F(PrincessQuizTest, AFailedWriteKeepsTheCounterAndLetsHerBeKeptLater) {
  Boot();
  Progress().SetBodySaveSum(3);
  // A file where the dolls' folder should be: nothing can be written there.
  std::ofstream(std::filesystem::path(data.path()) / "BodyDir") << "not a folder";
  Start();
  Keep();
  // The counter may move only after a successful write; otherwise it would count a doll that has
  // no file.
  EXPECT_EQ(Progress().BodySaveSum(), 3);
  EXPECT_EQ(ToastText(), "Not kept");
  // The window stays open with its button usable, so the player can try again without losing this
  // princess.
  ASSERT_TRUE(Live(ResultPrincessPanel::kName));
  EXPECT_TRUE(ButtonOf(ResultPrincessPanel::kName, "BG/YesButton")->IsInteractable());

  // With the obstacle gone the same button works, and the doll gets number 4, the one the failed
  // attempt did not use up.
  std::filesystem::remove(std::filesystem::path(data.path()) / "BodyDir");
  Keep();
  EXPECT_EQ(Progress().BodySaveSum(), 4);
  EXPECT_TRUE(std::filesystem::exists(DollFile(4)));
}

TEST_F(PrincessQuizTest, ADollMissingFromTheDataFolderIsReadFromTheShippedFile) {
  Boot();
  // A copy that exists wins over the shipped one; a missing copy falls back.
  foundation::LocalRoleData copied;
  copied.SaveNameID = 1;
  // Layer 20299 is in none of the shipped dolls, so seeing it proves that the copy in the data
  // folder was read.
  copied.roleData = {20101, 20299};
  ASSERT_TRUE(foundation::LocalDataManager::Instance().SaveData(copied, "TestPrincessData/Princess_"));
  ResultPrincessPanel& result = Start();
  for (int i = 0; i < 10; ++i) {
    ASSERT_NE(Shown(), nullptr);
    // Only princess 1 has a copy; the other two have to come from the content folder.
    const std::vector<int> expected = result.ran == 1 ? copied.roleData : princesses[result.ran - 1].layers;
    EXPECT_EQ(Shown()->drawn.roleData, expected) << "princess " << result.ran;
    Again();
  }
}

TEST_F(PrincessQuizTest, ClosingAQuizWindowAsksForAnInterstitial) {
  ::testing_support::RecordingAdverts ads;
  // Puts the recording adverts in place before the game boots, for as long as this object lives.
  // It is declared after `ads`, so it is released first.
  foundation::ports::Adverts::Binding bound{ads};
  const int& asked = ads.interstitials;
  Boot();
  Open(TestPrincessPanel::kName);
  ButtonOf(TestPrincessPanel::kName, "BG/Close")->Click();
  Frames(3);
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(Live(TestPrincessPanel::kName));
  // Passing from the test window to the result must not ask for an advert: the count goes from 1
  // to just 2, and that one comes from closing the result.
  Start();
  ButtonOf(ResultPrincessPanel::kName, "BG/Close")->Click();
  Frames(3);
  EXPECT_EQ(asked, 2);
}

}  // namespace
}  // namespace daily
