/*
 * Follows the word-collecting window from daily goals to letters and from seven letters to a suit
 * or gold. A test mostly writes saved values to the store, calls Start so that the game reads
 * them, opens the panel and compares its rows with the player's progress. The day stamp matters
 * throughout: an older day makes the game clear goals and letters, so StampToday has to come
 * before Start wherever prepared values must survive. The pick member, set before a claim, decides
 * the otherwise random choice of letter or suit.
 */
#include <gtest/gtest.h>

#include "DailyWorld.h"
#include "daily/CollectTextPanel.h"
#include "daily/SigninPanel.h"
#include "daily/WordCollection.h"
#include "daily/WordRewardPanel.h"
#include "foundation/rewards/BookSuits.h"
#include "foundation/rewards/RewardInfo.h"
#include "foundation/rewards/TurnRewardType.h"
#include "foundation/store/PrefsData.h"
#include "platform/ui/Image.h"
#include "support/RecordingAnalytics.h"

namespace daily::testing_support {
namespace {

using foundation::PrefsData;

class CollectTextPanelTest : public DailyWorld {
 protected:
  static constexpr const char* kPanel = CollectTextPanel::kName;
  // Rows are named by goal key: Row(1, "GetButton") is "BG/Scroll
  // View/Viewport/Content/1/GetButton".
  static std::string Row(int key, const char* child) {
    return "BG/Scroll View/Viewport/Content/" + std::to_string(key) + "/" + child;
  }
  // The one button a row shows: "go", "get", "done" or "".
  std::string ButtonOf(int key) {
    // The names are joined, so two buttons showing at once give something like "goget" and fail
    // the comparison instead of hiding behind the first match.
    std::string shown;
    for (auto [child, name] : {std::pair{"LeaveButton", "go"}, {"GetButton", "get"}, {"FinishButton", "done"}})
      if (Shown(kPanel, Row(key, child))) shown += name;
    return shown;
  }
  std::vector<int> Letters() { return Progress().GetCollectWord(); }
  // Counts the letters drawn in the window, while Letters() reads the saved ones; tests compare
  // both to see that the window keeps up.
  int LettersShown() {
    int n = 0;
    for (int i = 0; i < kLetterCount; ++i) n += Shown(kPanel, "BG/QuilletGroup/" + std::to_string(i) + "/Image");
    return n;
  }
  // Changes the progress but not an open window, so tests close and reopen the panel before they
  // press the button.
  void HoldAllLetters() {
    for (int i = 0; i < kLetterCount; ++i) Progress().SetCollectWord(i, false);
  }
  // Marks the day as already begun, so that Start leaves the goals and letters in the store alone.
  void StampToday() { store().SetString("CollectNewDay", foundation::FormatDateText({2024, 4, 25, 8, 0, 0})); }
  // Writes the sign-in calendar's own keys, from which the sign-in goal takes its progress.
  void SignedInToday(const foundation::DateTime& at = {2024, 4, 25, 8, 30, 0}) {
    store().SetInt("SigninDay", 1);
    store().SetString("Signin", foundation::FormatDateText(at));
  }
};

TEST_F(CollectTextPanelTest, GoalRowsShowProgressStateAndButtonThroughTheirClaims) {
  struct Case {
    int key;  // row of the goal table: {type, param}
    int progress;
    int claims;
    const char* text;  // after the claims
    // State 0 is a goal not reached, 1 one that can be claimed and 2 one already claimed for the
    // day.
    int state, progressAfter;
    const char* button;
    int letters;
  };
  // The two goal types differ after a claim. Type 0 keeps its progress and goes to state 2. Type 1
  // pays its target and can go on: with a target of 3, a progress of 7 drops to 4 and stays
  // claimable, then to 1 and state 0. Type 1 also shows progress above its target, as in 4/3,
  // where type 0 shows 9 of 1 as 1/1.
  const Case cases[] = {
      {0, 0, 0, "Sign in 0/1", 0, 0, "go", 0},                // today's sign-in still open
      {0, 1, 0, "Sign in 1/1", 1, 1, "get", 0},               // type 0, param 1: claimable at once
      {0, 1, 1, "Sign in 1/1", 2, 1, "done", 1},              // claimed until the next day
      {3, 9, 0, "Spin 1: 1/1", 1, 9, "get", 0},          // type 0 shows at most its target
      {1, 7, 1, "Spin 3: 4/3", 1, 4, "get", 1},          // type 1: 7 → 4
      {1, 7, 2, "Spin 3: 1/3", 0, 1, "", 2},             // → 1: no button until reopened
      {1, 2, 0, "Spin 3: 2/3", 0, 2, "go", 0},
      {6, 0, 0, "Watch 0/1", 0, 0, "", 0},                    // nothing leads to the video goal
      {6, 1, 1, "Watch 1/1", 2, 1, "done", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "goal " << c.key << " progress " << c.progress << " claims " << c.claims);
    const int task = c.key;  // the table keeps goal index = key
    StampToday();
    // The store is shared by the cases, so the letters won in the last one have to go or the
    // counts would add up.
    store().DeleteKey("CollectWord");
    store().SetInt("CollectData" + std::to_string(task), c.progress);
    // Written as not reached even where the progress is enough, so the state 1 expected by some
    // cases has to be worked out by the game.
    store().SetInt("CollectState" + std::to_string(task), 0);
    // The sign-in goal's progress is today's sign-in itself.
    store().DeleteKey("Signin");
    if (task == kSigninGoal && c.progress > 0) SignedInToday();
    Start();
    Open(kPanel);
    // A claim opens the letter window, which is closed again before the next tap on the row.
    for (int i = 0; i < c.claims; ++i) {
      Tap(kPanel, Row(c.key, "GetButton"));
      Advance(0.4);
      EXPECT_TRUE(Live(WordRewardPanel::kName));
      CloseAndWait(WordRewardPanel::kName);
    }
    EXPECT_EQ(TextOf(kPanel, Row(c.key, "des")), c.text);
    EXPECT_EQ(Progress().GetCollectState(task), c.state);
    EXPECT_EQ(Progress().GetCollectItem(task), c.progressAfter);
    EXPECT_EQ(ButtonOf(c.key), c.button);
    EXPECT_EQ(int(Letters().size()), c.letters);
    EXPECT_EQ(LettersShown(), c.letters);
    // The game goes down before the next case rewrites the store, so no running game works on the
    // values in between.
    Shutdown();
  }
}

TEST_F(CollectTextPanelTest, AFinishedSigninCalendarLeavesTheSigninGoalReached) {
  StampToday();
  // All seven days are signed and the last sign-in lies days back, so she cannot sign in today;
  // the goal has to count as reached all the same.
  store().SetInt("SigninDay", 7);
  store().SetString("Signin", foundation::FormatDateText({2024, 4, 20, 8, 0, 0}));
  Start();
  Open(kPanel);
  EXPECT_EQ(TextOf(kPanel, Row(0, "des")), "Sign in 1/1");
  EXPECT_EQ(ButtonOf(0), "get");
}

TEST_F(CollectTextPanelTest, LettersNeverRepeatAndStopAtSevenWithTheGoalKeptClaimable) {
  StampToday();
  // At three spins a claim, the seven letters use 21 and leave 9, so the eighth claim is refused
  // for want of letters and not of progress.
  store().SetInt("CollectData1", 30);  // ten claims' worth of spins
  Start();
  Open(kPanel);
  EXPECT_FALSE(Interactable(kPanel, "BG/QuilletGroup/Compound"));
  const std::vector<int> picks = {6, 0, 4, 0, 1, 0, 0};
  // Traced: pick 6 of 0 to 6 takes 6, pick 0 takes 0, pick 4 of {1,2,3,4,5} takes 5, pick 0 takes
  // 1, pick 1 of {2,3,4} takes 3, and 2 and 4 remain for the last two.
  std::vector<int> expected = {6, 0, 5, 1, 3, 2, 4};  // indices into what is left each time
  for (std::size_t i = 0; i < picks.size(); ++i) {
    pick = picks[i];
    Tap(kPanel, Row(1, "GetButton"));
    Advance(0.4);
    platform::Node* word = Node(WordRewardPanel::kName, "BG/Word");
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->Get<platform::ui::Image>()->sprite().name, kLetterSprites[expected[i]]);
    CloseAndWait(WordRewardPanel::kName);
  }
  // Letters are kept in the order they were won, not sorted.
  EXPECT_EQ(Letters(), expected);
  EXPECT_EQ(LettersShown(), 7);
  EXPECT_TRUE(Interactable(kPanel, "BG/QuilletGroup/Compound"));

  // An eighth claim: nothing is used up; she is told to make the word.
  const int progress = Progress().GetCollectItem(1);
  Tap(kPanel, Row(1, "GetButton"));
  Advance(0.4);
  EXPECT_FALSE(Live(WordRewardPanel::kName));
  EXPECT_TRUE(Live("Toast"));
  EXPECT_EQ(Progress().GetCollectItem(1), progress);
  EXPECT_EQ(Progress().GetCollectState(1), 1);
  EXPECT_EQ(ButtonOf(1), "get");
  EXPECT_EQ(Letters().size(), 7u);
}

TEST_F(CollectTextPanelTest, TheWordGivesASuitNotOwnedAnyWayElseThenGoldWhenNoneIsLeft) {
  StampToday();
  store().SetInt("SigninDay", 7);  // suit 101 owned by signing in, not by the advert list
  Start();
  Open(kPanel);
  const int gold = Progress().WishGold();
  // The suits left to win are 104 and 105, so index 1 gives 105. For the second round just 104
  // remains and the pick goes back to 0.
  pick = 1;
  for (int expected : {105, 104}) {
    SCOPED_TRACE(expected);
    HoldAllLetters();
    // The panel is closed and opened again because the letters were set behind its back.
    CloseAndWait(kPanel);
    Open(kPanel);
    Tap(kPanel, "BG/QuilletGroup/Compound");
    EXPECT_TRUE(foundation::IsBookSuitOwned(expected));
    const Opened* window = Last(kSuitWindow);
    ASSERT_NE(window, nullptr);
    const auto& info = std::any_cast<const foundation::RewardInfo&>(window->args.at(0));
    EXPECT_EQ(info.RewardID, expected);
    EXPECT_EQ(info.adsText, "rwd_collecttext");
    EXPECT_FALSE(info.isShowAds);
    // Making the word uses up the letters, so the slots empty and the button goes dead until seven
    // are held again.
    EXPECT_TRUE(Letters().empty());
    EXPECT_EQ(LettersShown(), 0);
    EXPECT_FALSE(Interactable(kPanel, "BG/QuilletGroup/Compound"));
    EXPECT_TRUE(Progress().IsGetTodayCollect());
    pick = 0;
  }
  EXPECT_EQ(Progress().WishGold(), gold);

  HoldAllLetters();
  CloseAndWait(kPanel);
  Open(kPanel);
  Tap(kPanel, "BG/QuilletGroup/Compound");
  // Both suits are owned by now, so the third word pays gold, and the suit window still counts two
  // openings.
  EXPECT_EQ(Progress().WishGold(), gold + kWordGold);
  const Opened* window = Last(kTurnWindow);
  ASSERT_NE(window, nullptr);
  const auto& reward = std::any_cast<const foundation::TurnRewardType&>(window->args.at(0));
  EXPECT_EQ(reward.num, 300);
  EXPECT_EQ(reward.des, "Gold instead");
  EXPECT_EQ(Opens(kSuitWindow), 2);
  EXPECT_TRUE(Letters().empty());

  // Without all seven letters the button does nothing.
  Panels().Find<CollectTextPanel>()->RewardSuit();
  // RewardSuit was called directly, past the disabled button. The gold is unchanged, so the method
  // checks the letters itself.
  EXPECT_EQ(Progress().WishGold(), gold + kWordGold);
}

TEST_F(CollectTextPanelTest, TheDayStartsAfreshAtStartOnFocusAndInAnOpenWindowButOnlyOnce) {
  // Leaves a claimed goal and a letter under yesterday's stamp, which the next start has to clear.
  auto yesterday = [this] {
    store().SetString("CollectNewDay", foundation::FormatDateText({2024, 4, 24, 22, 0, 0}));
    store().SetInt("CollectData0", 1);
    store().SetInt("CollectState0", 2);
    store().SetString("CollectWord", "3");
  };
  auto cleared = [this] {
    return Progress().GetCollectItem(0) == 0 && Progress().GetCollectState(0) == 0 && Letters().empty();
  };

  // At start-up, and not again at a second start the same day.
  yesterday();
  Start();
  EXPECT_TRUE(cleared());
  // Adds one to the goal's progress, which gives the second start something it could wrongly
  // clear.
  Progress().SetCollectItem(0, false);
  Start();
  EXPECT_EQ(Progress().GetCollectItem(0), 1);

  // On coming back to the front after midnight.
  PinNow({2024, 4, 25, 23, 59, 0});
  Start();
  Progress().SetCollectState(0, 2);
  // Focus alone must not clear anything; the date has to have changed.
  engine->scene().BroadcastFocus(true);
  EXPECT_EQ(Progress().GetCollectState(0), 2) << "the same day";
  // Two minutes after the last check, but on the next date: the day turns at midnight and not
  // after 24 hours.
  PinNow({2024, 4, 26, 0, 1, 0});
  engine->scene().BroadcastFocus(true);
  EXPECT_TRUE(cleared());

  // A window left open across midnight: its claim starts the new day instead.
  PinNow({2024, 4, 26, 23, 59, 0});
  Start();
  SignedInToday({2024, 4, 26, 23, 0, 0});
  Open(kPanel);
  ASSERT_EQ(ButtonOf(0), "get");
  PinNow({2024, 4, 27, 0, 1, 0});
  // The button still says "get" from before midnight. The tap has to notice the new day first, so
  // no letter is given and the rows are redrawn.
  Tap(kPanel, Row(0, "GetButton"));
  Advance(0.4);
  EXPECT_FALSE(Live(WordRewardPanel::kName));
  EXPECT_TRUE(cleared());
  EXPECT_EQ(ButtonOf(0), "go") << "the rows show the new day";
  EXPECT_EQ(TextOf(kPanel, Row(0, "des")), "Sign in 0/1");

  // Opening the window on a new day starts it too.
  Progress().SetCollectItem(0, false);
  CloseAndWait(kPanel);
  PinNow({2024, 4, 28, 9, 0, 0});
  Open(kPanel);
  EXPECT_TRUE(cleared());
}

TEST_F(CollectTextPanelTest, GoButtonsOpenTheirFeatureAndTheTitleFollowsTheLanguage) {
  struct Case {
    int goal;
    const char* opened;
    bool closesRoom;
  };
  // Going to the dress-up screen or the dice board also closes the room; the others open over it.
  // Goal 6 is missing because its row has no go button.
  const Case cases[] = {{0, SigninPanel::kName, false}, {1, kTurn, false}, {2, kWish, false},
                        {3, kDress, true},             {4, kDice, true},  {5, kQuiz, false}};
  StampToday();
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.goal);
    Open(kRoom);
    Open(kPanel);
    EXPECT_TRUE(Shown(kPanel, "BG/titleen"));
    EXPECT_FALSE(Shown(kPanel, "BG/titlecn"));
    // Dropping the earlier openings leaves the record with what the tap itself opens.
    OpenedScreens().clear();
    Tap(kPanel, Row(c.goal, "LeaveButton"));
    Advance(0.4);
    EXPECT_FALSE(Live(kPanel));
    EXPECT_TRUE(Live(c.opened));
    EXPECT_EQ(Live(kRoom), !c.closesRoom);
    // Both screens are closed so that the next case starts with just its own room and panel open.
    for (const char* screen : {c.opened, kRoom}) Close(screen);
    Advance(0.4);
  }
  {
    ::testing_support::RecordingAnalytics analytics;
    foundation::ports::Analytics::Binding bound{analytics};
    Open(kPanel);
    // The whole list is compared, so a second event on opening would fail as well. The recorder is
    // bound for this block alone, which keeps the earlier openings out.
    EXPECT_EQ(analytics.events, std::vector<std::string>{"ui_open CollectTextPanel"});
  }
  Tap(kPanel, "BG/Details");
  Advance(0.4);
  EXPECT_TRUE(Live("DetailsPanel"));
}

}  // namespace
}  // namespace daily::testing_support
