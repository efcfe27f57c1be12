#include <gtest/gtest.h>

#include "DailyWorld.h"
#include "daily/Signin.h"
#include "daily/SigninPanel.h"
#include "foundation/events/EventCenter.h"
#include "foundation/rewards/BookSuits.h"
#include "foundation/store/PrefsData.h"

namespace daily::testing_support {
namespace {

using foundation::DateTime;
using foundation::PrefsData;

class SigninTest : public DailyWorld {
 protected:
  static constexpr const char* kPanel = SigninPanel::kName;
  // Days count from 0 in the tests but the cells are named from 1, so Cell(0, "ok") is
  // "BG/SigninList/1/ok".
  std::string Cell(int day, const char* child) { return "BG/SigninList/" + std::to_string(day + 1) + "/" + child; }
  int SignedCells() {
    int n = 0;
    for (int day = 0; day < kSigninDays; ++day) n += Shown(kPanel, Cell(day, "ok"));
    return n;
  }
  // Gives the first cell marked as today, or -1 if there is none. Before signing this equals the
  // number of days taken; after signing it is one less, as today's cell is then the one just
  // taken.
  int TodayCell() {
    for (int day = 0; day < kSigninDays; ++day)
      if (Shown(kPanel, Cell(day, "today"))) return day;
    return -1;
  }
  // The extra wait lets the sign-in window close and the next window open before the test looks at
  // either.
  void SignInByButton() {
    Open(kPanel);
    Tap(kPanel, "BG/Signin");
    Advance(0.3);
  }
};

TEST_F(SigninTest, FirstStartOpensDayOneAndSigningGivesItsItemsOnce) {
  Start();
  // Has to be checked before anything signs in, as signing stores this key.
  ASSERT_FALSE(PrefsData::Instance().HasKey("Signin")) << "a fresh install";
  Open(kPanel);
  EXPECT_TRUE(Interactable(kPanel, "BG/Signin"));
  EXPECT_EQ(TextOf(kPanel, "BG/Signin/Text"), "Sign In");
  EXPECT_EQ(TextOf(kPanel, "BG/Des"), "Signed 0/7");
  EXPECT_EQ(TextOf(kPanel, Cell(0, "day/Text")), "Day 1");
  EXPECT_EQ(TodayCell(), 0);
  EXPECT_EQ(SignedCells(), 0);

  int signinEvents = 0, rewardEvents = 0;
  // The two counters share one type and differ only in the number they point to. They are local,
  // so their listeners are removed below before anything else is done.
  struct Counter {
    int* n;
    void Count() { ++*n; }
  } signins{&signinEvents}, rewards{&rewardEvents};
  foundation::EventCenter::AddListener(foundation::EventType::Signin, &signins, &Counter::Count);
  foundation::EventCenter::AddListener(foundation::EventType::RewardsChanged, &rewards, &Counter::Count);
  Tap(kPanel, Cell(0, "Image"));  // today's cell signs in too
  Advance(0.3);
  foundation::EventCenter::RemoveListener(foundation::EventType::Signin, &signins, &Counter::Count);
  foundation::EventCenter::RemoveListener(foundation::EventType::RewardsChanged, &rewards, &Counter::Count);

  EXPECT_EQ(PrefsData::Instance().GetInt("SigninDay", 0), 1);
  EXPECT_EQ(Progress().GetSigninItem(), std::vector<int>{20201});
  EXPECT_EQ(TakeQueued(), std::vector<int>{20201});
  EXPECT_EQ(Progress().GetCollectItem(0), 1) << "the sign-in goal of the word collection";
  EXPECT_EQ(signinEvents, 1);
  EXPECT_EQ(rewardEvents, 1);
  EXPECT_FALSE(Live(kPanel));
  ASSERT_EQ(Opens(kAdsWindow), 1);
  const auto& args = Last(kAdsWindow)->args;
  ASSERT_EQ(args.size(), 3u);
  // The cast throws if an argument is not an int, so this checks the type as well as the value.
  for (const auto& arg : args) EXPECT_EQ(std::any_cast<int>(arg), 0);

  // Again the same day: the taken day is today's, the button says come back.
  Open(kPanel);
  EXPECT_FALSE(Interactable(kPanel, "BG/Signin"));
  EXPECT_EQ(TextOf(kPanel, "BG/Signin/Text"), "Come back tomorrow");
  EXPECT_EQ(TodayCell(), 0);
  EXPECT_EQ(SignedCells(), 1);
  // Calls the handler directly, going round the disabled button: the refusal has to come from the
  // sign-in rule itself, not just from the button's state.
  Panels().Find<SigninPanel>()->OnClickSignin();
  Node(kPanel, Cell(0, "Image"))->Get<platform::ui::Button>()->Click();
  Advance(0.3);
  EXPECT_EQ(PrefsData::Instance().GetInt("SigninDay", 0), 1);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_EQ(Opens(kAdsWindow), 1);
}

// Two minutes across midnight open the next day, while almost 24 hours within one date do not. The
// month and year ends guard against comparing the day number alone.
TEST_F(SigninTest, CalendarDaysCountNotHoursAndMissedDaysJustWait) {
  struct Case {
    DateTime signed_, next;
    bool open;
  };
  const Case cases[] = {
      {{2024, 4, 25, 23, 59, 0}, {2024, 4, 26, 0, 1, 0}, true},
      {{2024, 4, 25, 0, 1, 0}, {2024, 4, 25, 23, 59, 0}, false},
      {{2024, 4, 30, 12, 0, 0}, {2024, 5, 1, 8, 0, 0}, true},
      {{2024, 12, 31, 12, 0, 0}, {2025, 1, 1, 8, 0, 0}, true},
      {{2024, 4, 25, 12, 0, 0}, {2024, 5, 9, 8, 0, 0}, true},  // two weeks away
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.next.day);
    // Each case starts from an empty calendar, since stored values survive the restart between
    // cases.
    store().DeleteKey("Signin");
    store().SetInt("SigninDay", 0);
    PinNow(c.signed_);
    Start();
    ASSERT_TRUE(SignIn());
    PinNow(c.next);
    EXPECT_EQ(IsSigninOpen(), c.open);
    EXPECT_EQ(SignIn().has_value(), c.open);
    // Signing on the first date makes the count 1; the second attempt makes it 2 or leaves it at
    // 1. Even after two weeks it is 2, so a gap costs nothing.
    EXPECT_EQ(SigninDay(), c.open ? 2 : 1) << "the calendar goes on, it never starts again";
    Shutdown();
  }
}

TEST_F(SigninTest, TheSeventhDayCompletesTheCalendarAndOwnsTheSuitForGood) {
  // Six days are taken, so the next sign-in uses the "7day" row, which gives item 20301 and
  // completes the sign-in suit 101.
  store().SetInt("SigninDay", 6);
  Start();
  const int unlocked = Progress().SuitUnlockNum();
  EXPECT_FALSE(foundation::IsBookSuitOwned(101));
  SignInByButton();
  EXPECT_EQ(SigninDay(), 7);
  EXPECT_EQ(Progress().SuitUnlockNum(), unlocked + 1);
  EXPECT_TRUE(foundation::IsBookSuitOwned(101));
  EXPECT_EQ(TakeQueued(), std::vector<int>{20301});

  // Later dates must not reopen a full calendar, though the date alone would allow it. The handler
  // is called directly again to show that the count stops at 7.
  for (int day : {26, 27}) {
    PinNow({2024, 4, day, 9, 0, 0});
    Open(kPanel);
    EXPECT_EQ(SignedCells(), 7);
    EXPECT_EQ(TodayCell(), -1) << "a finished calendar has no today";
    EXPECT_FALSE(IsSigninOpen());
    EXPECT_FALSE(Interactable(kPanel, "BG/Signin"));
    EXPECT_EQ(TextOf(kPanel, "BG/Signin/Text"), "Come back tomorrow");
    Panels().Find<SigninPanel>()->OnClickSignin();
    EXPECT_EQ(SigninDay(), 7);
    CloseAndWait(kPanel);
  }
  // Opening the finished calendar twice more must not unlock the suit again.
  EXPECT_EQ(Progress().SuitUnlockNum(), unlocked + 1);
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(SigninTest, ADayOfThreeItemsQueuesThemAllForTheRewardWindows) {
  // Two days taken means that day three is next, the one whose row lists three ids.
  store().SetInt("SigninDay", 2);
  Start();
  SignInByButton();
  EXPECT_EQ(TakeQueued(), (std::vector<int>{20201, 20301, 20302}));
  EXPECT_EQ(Progress().GetSigninItem(), (std::vector<int>{20201, 20301, 20302}));
  EXPECT_EQ(Opens(kAdsWindow), 1) << "one window; it shows the queue item by item";
}

TEST_F(SigninTest, AnUnknownRewardIdIsSkippedAndTheRestIsStoredWhole) {
  // One id is a number without a "signin" row and one is no number at all; only 20301 between them
  // is good. The original row has to match the text in SetUp exactly, or erasing it does nothing
  // and two "1day" rows remain.
  tables["global"].push_back(R"({"ID":10,"stringID":"1day","param1":"99999#20301#x"})");
  std::erase(tables["global"], std::string(R"({"ID":11,"stringID":"1day","param1":"20201"})"));
  Start();
  SignInByButton();
  EXPECT_TRUE(Logged("\"99999\", which is not a row of \"signin\""));
  EXPECT_TRUE(Logged("global \"1day\": \"x\" is not an id; skipped"));
  EXPECT_EQ(TakeQueued(), std::vector<int>{20301});
  // The day counts as taken even though part of its reward was skipped.
  EXPECT_EQ(SigninDay(), 1);
  EXPECT_FALSE(IsSigninOpen()) << "the date was stored with the day: no second sign-in today";
  EXPECT_FALSE(SignIn());
}

TEST_F(SigninTest, StoredValuesOutOfRangeAreKeptWithinTheCalendar) {
  struct Case {
    int stored, day;
    bool open;
  };
  // A stored 9 is read as 7, a full calendar, and -3 as 0, a new one. The 7 itself is the edge
  // that must stay as it is.
  for (const Case& c : {Case{9, 7, false}, Case{-3, 0, true}, Case{7, 7, false}}) {
    SCOPED_TRACE(c.stored);
    store().SetInt("SigninDay", c.stored);
    store().DeleteKey("Signin");
    Start();
    EXPECT_EQ(SigninDay(), c.day);
    EXPECT_EQ(IsSigninOpen(), c.open);
    Open(kPanel);
    EXPECT_EQ(SignedCells(), c.day);
    EXPECT_EQ(TodayCell(), c.open ? c.day : -1) << "no sign-in today";
    CloseAndWait(kPanel);
    Shutdown();
  }
}

TEST_F(SigninTest, ADamagedSigninDateLeavesTheDayOpen) {
  // A date that cannot be read is treated as no sign-in yet, so the player is not locked out; the
  // next sign-in replaces it.
  store().SetString("Signin", "not a date");
  Start();
  EXPECT_TRUE(IsSigninOpen());
  EXPECT_TRUE(SignIn());
  EXPECT_FALSE(IsSigninOpen()) << "signing stored a good date";
}

}  // namespace
}  // namespace daily::testing_support
