/*
 * Plants task progress in the saved store, starts the game, opens the task window and reads back
 * what its bar, light, boxes and rows show. Keys beginning with "TaskNO" hold how far a task is
 * and keys beginning with "TaskUnlock" mark claimed boxes. The number of done tasks, not which
 * ones, decides how many of the six boxes are reached: tasks 2, 4 and 5 open boxes 1 to 3. The
 * store outlives Shutdown, so one test can run through several starts, and has to remove old marks
 * where they would disturb it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DailyWorld.h"
#include "daily/TaskBoxes.h"
#include "daily/TaskPanel.h"
#include "foundation/progress/TaskProgress.h"
#include "foundation/rewards/BookSuits.h"
#include "foundation/store/PrefsData.h"
#include "platform/ui/Image.h"

namespace daily::testing_support {
namespace {

using foundation::PrefsData;

// The helpers that read the window find nodes by path below the panel and need it open. Done just
// writes to the store, so it can run before Start.
class TaskPanelTest : public DailyWorld {
 protected:
  static constexpr const char* kPanel = TaskPanel::kName;
  void Done(std::initializer_list<int> tasks) {
    for (int id : tasks) store().SetInt("TaskNO" + std::to_string(id), 1);
  }
  std::string Box(int b, const char* look) { return "BG/SliderBG/Slider/" + std::to_string(b) + "/" + look; }
  // "L" locked, "C" claimable, "D" claimed, per box.
  std::string Looks() {
    std::string looks;
    for (int b = 1; b <= 6; ++b) {
      const bool lock = Shown(kPanel, Box(b, "lock")), get = Shown(kPanel, Box(b, "get")),
                 already = Shown(kPanel, Box(b, "already"));
      // A box should show exactly one of its three looks. Adding the flags and asking for 1 turns
      // a box with none or two of them visible into '?', so a half-switched box fails the
      // comparison.
      looks += lock + get + already != 1 ? '?' : lock ? 'L' : get ? 'C' : 'D';
    }
    return looks;
  }
  float Fill() { return Node(kPanel, "BG/SliderBG/Slider")->Get<platform::ui::Image>()->fillAmount(); }
  // Horizontal place of the light, expected to run from -373 with no task done to 373 at the full
  // bar.
  float LightX() { return Node(kPanel, "BG/SliderBG/light")->rect().anchoredPosition().x; }
  // Row names of the list in their order.
  std::string RowOrder() {
    std::string order;
    platform::Node* list = Node(kPanel, "BG/Scroll View/Viewport/Content");
    for (std::size_t i = 0; i < list->childCount(); ++i) order += list->child(i)->name();
    return order;
  }
};

TEST_F(TaskPanelTest, TheBarTheLightAndTheBoxesFollowTheDoneTasks) {
  struct Case {
    std::vector<int> done;
    float fill, light;
    const char* looks;
    const char* order;
  };
  // With tasks 2, 4 and 5 done, the open rows 1, 3 and 6 come first and the done ones follow,
  // which gives 136245. With none or all done there is a single group, so plain id order remains.
  const Case cases[] = {
      {{}, 0.0f, -373, "LLLLLL", "123456"},
      {{2, 4, 5}, 0.51f, 7, "CCCLLL", "136245"},  // the light ends where the bar's fill does
      {{1, 2, 3, 4, 5, 6}, 1.0f, 373, "CCCCCC", "123456"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.looks);
    // Marks of the case before are still in the store and would add to this one.
    for (int id = 1; id <= 6; ++id) store().DeleteKey("TaskNO" + std::to_string(id));
    for (int id : c.done) store().SetInt("TaskNO" + std::to_string(id), 1);
    Start();
    Open(kPanel);
    EXPECT_NEAR(Fill(), c.fill, 1e-4);
    EXPECT_EQ(LightX(), c.light);
    EXPECT_EQ(Looks(), c.looks);
    EXPECT_EQ(RowOrder(), c.order) << "done rows sink to the end in id order";
    // TaskIndex holds the number of done tasks, not a task id.
    EXPECT_EQ(foundation::PanelController::Instance().Find<TaskPanel>()->TaskIndex, int(c.done.size()));
    for (int id : c.done) {
      const std::string row = "BG/Scroll View/Viewport/Content/" + std::to_string(id);
      EXPECT_TRUE(Shown(kPanel, row + "/SucButton"));
      EXPECT_FALSE(Shown(kPanel, row + "/MakeButton"));
      EXPECT_EQ(PrefsData::Instance().GetInt("TaskEvent" + std::to_string(id), 0), 1);
    }
    EXPECT_EQ(Progress().TaskUnclaimedSum(), int(c.done.size())) << "every reached box counts, 1 and 4 too";
    Shutdown();
  }
}

TEST_F(TaskPanelTest, TheComeBackTaskStaysDoneFromTheSecondDayOn) {
  // The counter rises once per new day at start-up: -1 → 0 on the first day.
  for (int day : {25, 26, 27, 28}) {
    SCOPED_TRACE(day);
    PinNow({2024, 4, day, 9, 0, 0});
    Start();
    Start();  // a second start the same day counts nothing
    // The counter reads 0, 1, 2, 3 over the four days. Done means 1 or more, so the 2 and 3 of the
    // later days must still count as done.
    EXPECT_EQ(PrefsData::Instance().GetInt("TaskNO6", -1), day - 25);
    EXPECT_EQ(foundation::IsTaskDone(6), day > 25);
    Open(kPanel);
    EXPECT_EQ(Looks(), day > 25 ? "CLLLLL" : "LLLLLL") << "a reached box never locks again";
    Shutdown();
  }
}

TEST_F(TaskPanelTest, AClaimIsFinalAndTheFourthOwnsTheTaskSuitAtOnce) {
  Done({1, 2, 3, 4, 5});
  Start();
  Open(kPanel);
  const int unlocked = Progress().SuitUnlockNum();
  // Items of boxes 1 to 4 in turn. Box 4 gives the same item as box 1, so the list of received
  // items must keep duplicates.
  const int expectedItems[] = {20201, 20301, 20302, 20201};
  for (int b = 1; b <= 4; ++b) {
    SCOPED_TRACE(b);
    // Checked before each tap, so it also shows that the first three claims do not grant the suit.
    EXPECT_FALSE(foundation::IsBookSuitOwned(102));
    Tap(kPanel, Box(b, "get"));
    EXPECT_EQ(PrefsData::Instance().GetInt("TaskUnlock" + std::to_string(b), -1), 1);
    EXPECT_EQ(TakeQueued(), std::vector<int>{expectedItems[b - 1]});
    EXPECT_EQ(Opens(kAdsWindow), b);
    EXPECT_EQ(PrefsData::Instance().GetInt("TaskGetSum", 0), b) << "counted at the claim";
    EXPECT_EQ(Progress().TaskUnclaimedSum(), 5 - b);
  }
  // Five tasks are done and four boxes claimed, so box 5 stays claimable and box 6 locked.
  EXPECT_EQ(Looks(), "DDDDCL");
  EXPECT_TRUE(foundation::IsBookSuitOwned(102)) << "before the window is opened again";
  EXPECT_EQ(Progress().SuitUnlockNum(), unlocked + 1);
  EXPECT_EQ(Progress().GetTaskItem(), (std::vector<int>{20201, 20301, 20302, 20201}));

  CloseAndWait(kPanel);
  Open(kPanel);
  EXPECT_EQ(Looks(), "DDDDCL");
  // The handler is called directly because none of these boxes offers a claim button to tap. It
  // has to refuse by itself, or a repeated claim would queue the item and count the suit again.
  Panels().Find<TaskPanel>()->OnClickBoxReward(2);  // a claimed box
  Panels().Find<TaskPanel>()->OnClickBoxReward(6);  // not reached
  Panels().Find<TaskPanel>()->OnClickBoxReward(9);  // no such box
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_EQ(Progress().SuitUnlockNum(), unlocked + 1) << "the suit is counted once";
  EXPECT_EQ(PrefsData::Instance().GetInt("TaskGetSum", 0), 4);
  EXPECT_EQ(Progress().GetTaskItem().size(), 4u);
}

TEST_F(TaskPanelTest, TheBadgeCountsReachedUnclaimedBoxesFromTheStoredMarks) {
  Done({1, 2, 3, 4});
  store().SetInt("TaskUnlock2", 1);
  store().SetInt("TaskUnclaimedSum", 0);  // a stale count from before
  Start();
  // Four reached boxes less the claimed box 2 give 3, whatever the stored sum says. A fifth done
  // task makes it 4, and claiming box 4 brings it back to 3.
  EXPECT_EQ(foundation::UnclaimedTaskBoxes(), 3);
  store().SetInt("TaskNO5", 1);
  EXPECT_EQ(foundation::UnclaimedTaskBoxes(), 4);
  EXPECT_TRUE(ClaimTaskBox(4));
  EXPECT_EQ(Progress().TaskUnclaimedSum(), 3);
}

TEST_F(TaskPanelTest, EachGoButtonLeadsToItsFeature) {
  struct Case {
    int task;
    const char* opened;
    bool closesRoom;
  };
  const Case cases[] = {{1, kDress, true}, {2, kDress, true}, {3, kRoom, false}, {4, kBook, false}, {5, kBook, false}};
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.task);
    Open(kRoom);
    // Opening the room above is recorded too. Clearing here leaves the opening made by the button,
    // which matters for task 3, where the expected screen is the room itself.
    OpenedScreens().clear();
    Open(kPanel);
    Tap(kPanel, "BG/Scroll View/Viewport/Content/" + std::to_string(c.task) + "/MakeButton");
    Advance(0.3);
    EXPECT_FALSE(Live(kPanel));
    EXPECT_EQ(Opens(c.opened), 1);
    // This compares addresses, not text. It works because the table holds the kDress constant
    // itself; a string literal there could compare unequal and skip the check.
    if (c.opened == kDress) {
      EXPECT_EQ(std::any_cast<int>(Last(kDress)->args.at(0)), 0) << "a new doll";
    }
    EXPECT_EQ(Live(kRoom), !c.closesRoom || c.opened == kRoom);
    for (const char* screen : {kDress, kRoom, kBook}) Close(screen);
    Advance(0.3);
  }
  Open(kPanel);
  OpenedScreens().clear();
  Tap(kPanel, "BG/Scroll View/Viewport/Content/6/MakeButton");
  EXPECT_TRUE(Live(kPanel)) << "coming back is not a place to go";
  EXPECT_TRUE(OpenedScreens().empty());
}

TEST_F(TaskPanelTest, MoreDoneTasksThanTheLightKnowsKeepItAtTheEnd) {
  // The table is replaced before Start so that the game starts with eight tasks. With six boxes,
  // the bar must stop at 1 and the light at 373 instead of running on.
  tables["tasklist"] = {Task(1), Task(2), Task(3), Task(4), Task(5), Task(6), Task(7), Task(8)};
  Done({1, 2, 3, 4, 5, 6, 7, 8});
  Start();
  Open(kPanel);
  EXPECT_EQ(LightX(), 373);
  EXPECT_EQ(Fill(), 1.0f);
  EXPECT_EQ(Looks(), "CCCCCC");
}

}  // namespace
}  // namespace daily::testing_support
