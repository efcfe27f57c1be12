// The sky-fall gift box on the manual clock: when it falls, what a tap
// gives and when the box goes away.
#include <algorithm>

#include "GiftWorld.h"
#include "foundation/events/EventCenter.h"
#include "foundation/rewards/BookSuits.h"

namespace daily {
namespace {

using testing_support::GiftWorld;

// Reads heights as local positions, so they compare directly with oldPos, the resting height the
// panel keeps for its box.
class AirPanelTest : public GiftWorld {
 protected:
  AirPanel& OpenBox() {
    Boot();
    Open(AirPanel::kName);
    auto* panel = foundation::PanelController::Instance().Find<AirPanel>();
    EXPECT_NE(panel, nullptr);
    return *panel;
  }
  float BoxY(AirPanel& panel) const { return panel.air->rect().localPosition().y; }
  float TargetY(AirPanel& panel) const { return panel.target->rect().localPosition().y; }
  // Waits (at most a full wait) until the box falls, then taps it.
  void TapWhenFalling(AirPanel& panel) {
    // The loop gives up after 2700 frames, so a box that stays up fails the next assertion instead
    // of hanging the test.
    for (int i = 0; i < 45 * 60 && !panel.falling(); ++i) Frames(1);
    ASSERT_TRUE(panel.falling());
    panel.air->Get<platform::ui::Button>()->Click();
    Frames(1);
  }
  std::vector<int> Owned() { return Progress().GetADSDressSuit(); }
};

TEST_F(AirPanelTest, FallsAtOnceThenWaitsFortyAndFallsTen) {
  AirPanel& panel = OpenBox();
  const float top = panel.oldPos.y, bottom = TargetY(panel);
  ASSERT_GT(top, bottom);
  EXPECT_TRUE(panel.falling());
  Advance(5);
  // Half of a ten-second fall. The tolerance is 2% of the distance, which leaves room for the
  // frames Open has already run.
  EXPECT_NEAR(BoxY(panel), (top + bottom) / 2, (top - bottom) * 0.02f) << "linear";
  Advance(5.1);
  EXPECT_FALSE(panel.falling());
  EXPECT_FLOAT_EQ(BoxY(panel), top);
  // The times add up from the opening: 10.1 s is just past the fall, 49.6 s is still inside the
  // forty-second wait and 50.6 s is in the next fall.
  Advance(39.5);
  EXPECT_FALSE(panel.falling());
  EXPECT_FLOAT_EQ(BoxY(panel), top);
  Advance(1);
  EXPECT_TRUE(panel.falling());
  EXPECT_LT(BoxY(panel), top);
}

TEST_F(AirPanelTest, ATapSendsTheBoxUpAndRestartsTheWaitAndAWaitingBoxGivesNothing) {
  AirPanel& panel = OpenBox();
  Advance(3);
  panel.air->Get<platform::ui::Button>()->Click();
  Frames(1);
  EXPECT_EQ(Owned(), std::vector<int>{5});
  EXPECT_FALSE(panel.falling());
  EXPECT_FLOAT_EQ(BoxY(panel), panel.oldPos.y);

  panel.air->Get<platform::ui::Button>()->Click();
  Frames(1);
  EXPECT_EQ(Owned(), std::vector<int>{5}) << "no gift while it waits";
  EXPECT_EQ(SuitWindowsOpened(), 1);

  // The wait counts from the tap at 3 s. Had it counted from the end of the untouched fall, the
  // box would still be waiting at about 43.5 s, where the last check finds it falling.
  Advance(39.5);
  EXPECT_FALSE(panel.falling());
  Advance(1);
  EXPECT_TRUE(panel.falling());
}

TEST_F(AirPanelTest, GivesTheMissingSuitsInListedOrderThenGoes) {
  struct Case {
    const char* name;
    std::vector<int> ownedBefore;  // owned another way: advert views in the book
    std::vector<int> given;
  };
  const Case cases[] = {
      {"none owned", {}, {5, 8, 9}},
      {"the middle one owned through the book", {8}, {5, 9}},
      {"all owned", {5, 8, 9}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case needs a fresh world, so the fixture is taken down and set up by hand. The data
    // folder is emptied in between, or suits won in one case would be owned in the next.
    TearDown();
    for (const auto& entry : std::filesystem::directory_iterator(data.path()))
      std::filesystem::remove_all(entry.path());
    SetUp();
    Boot();
    // Suit 9 has an AdvUnlockNum of 2 and the others 1, hence a loop until the book reports the
    // suit as owned.
    for (int suit : c.ownedBefore)
      while (!foundation::IsBookSuitOwned(suit)) Progress().SetBookSuit(suit);
    Open(AirPanel::kName);
    auto* panel = foundation::PanelController::Instance().Find<AirPanel>();
    ASSERT_NE(panel, nullptr);
    std::vector<int> given;
    // One tap more than there are gifts, so with nothing to give there is still a tap to bring up
    // the toast. The Live check ends the loop if the box has already gone.
    for (std::size_t tap = 0; tap < c.given.size() + 1 && Live(AirPanel::kName); ++tap) {
      auto before = Owned();
      TapWhenFalling(*panel);
      for (int id : Owned())
        if (std::find(before.begin(), before.end(), id) == before.end()) given.push_back(id);
    }
    EXPECT_EQ(given, c.given);
    EXPECT_EQ(SuitWindowsOpened(), int(c.given.size()));
    if (c.given.empty()) {
      EXPECT_EQ(ToastText(), "All yours");
    }
    Frames(30);
    EXPECT_FALSE(Live(AirPanel::kName)) << "nothing left to give";
  }
}

TEST_F(AirPanelTest, AWonSuitIsOwnedInTheBookAndAnnounced) {
  AirPanel& panel = OpenBox();
  int announced = 0;
  struct Counter {
    int* count;
    void Hit() { ++*count; }
  } counter{&announced};
  // Added after the box is open, so events from booting are not counted, and removed before the
  // local counter it points to goes away.
  foundation::EventCenter::AddListener(foundation::EventType::RewardsChanged, &counter, &Counter::Hit);
  TapWhenFalling(panel);
  foundation::EventCenter::RemoveListener(foundation::EventType::RewardsChanged, &counter, &Counter::Hit);
  EXPECT_TRUE(foundation::IsBookSuitOwned(5));
  EXPECT_FALSE(foundation::IsBookSuitOwned(8));
  EXPECT_EQ(announced, 1) << "the dress-up lists reveal the suit's items on this event";
}

}  // namespace
}  // namespace daily
