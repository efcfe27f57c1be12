/*
 * Follows a star rating to its end. A few stars close the panel with a toast, while four or five
 * lead through the parental gate to the store page. Opening that page sets `isToStore` on the
 * launcher, and the next return to the game after a long enough absence shows the thank-you panel
 * and clears the flag. The last test checks the picture order of RateFlash by itself.
 */
#include <gtest/gtest.h>

#include "OutreachWorld.h"
#include "foundation/startup/GameLanuch.h"
#include "outreach/RateAwardPanel.h"
#include "outreach/RateFlash.h"
#include "outreach/RatePanel.h"

namespace {

using foundation::GameLanuch;
using outreach::RatePanel;

class RatePanelTest : public outreach::testing_support::OutreachWorld {
 protected:
  void SetUp() override {
    OutreachWorld::SetUp();
    content.GameLayout("RatePanel");
    content.GameLayout("RateAwardPanel");
    BootAndStart();
    // The store link is built from this id, so it is set before any star can ask for the page.
    foundation::Tools::Instance().SetPackageId("com.studio.dollhouse");
    foundation::PanelController::Instance().Open(RatePanel::kName);
    Frames(1);
    ASSERT_NE(Rate(), nullptr);
  }
  RatePanel* Rate() { return foundation::PanelController::Instance().Find<RatePanel>(); }
  // Stars are numbered from 1, as their nodes are named. A closed panel or a missing star counts
  // as unlit.
  bool Lit(int star) {
    platform::Node* lit = PanelNode(RatePanel::kName, "Google/Google/Grid/" + std::to_string(star) + "/Image");
    return lit && lit->activeSelf();
  }
  void Star(int n) { Press(RatePanel::kName, "Google/Google/Grid/" + std::to_string(n)); }
  // The player leaves for the store and comes back after `seconds`.
  void AwayFor(double seconds) {
    GameLanuch::_instance->OnFocus(false);
    Advance(seconds);
    GameLanuch::_instance->OnFocus(true);
    Frames(2);
  }
  bool ThankYouShown() { return foundation::PanelController::Instance().Find(outreach::RateAwardPanel::kName); }
};

TEST_F(RatePanelTest, ThreeStarsCloseWithAThankYouToast) {
  Star(3);
  EXPECT_TRUE(Lit(1) && Lit(2) && Lit(3));
  EXPECT_FALSE(Lit(4) || Lit(5));
  // Looks just before and just after the delay; the margin leaves room for the frames the press
  // has already run.
  Advance(RatePanel::kCloseDelaySeconds - 0.1);
  EXPECT_NE(Rate(), nullptr);
  Advance(0.2);
  EXPECT_EQ(Rate(), nullptr);
  EXPECT_EQ(TextOf("Toast", "Text"), "Thanks");
  EXPECT_FALSE(GateOpen());
  EXPECT_FALSE(GameLanuch::_instance->isToStore);
}

TEST_F(RatePanelTest, FiveStarsOpenTheStorePageThroughTheGateAndTheReturnThanks) {
  Star(5);
  for (int n = 1; n <= 5; ++n) EXPECT_TRUE(Lit(n)) << n;
  Advance(RatePanel::kCloseDelaySeconds + 0.1);
  EXPECT_EQ(Rate(), nullptr);
  ASSERT_TRUE(GateOpen());
  // The flag waits for the link to open, not for the stars, so a gate that is still asking leaves
  // it unset.
  EXPECT_FALSE(GameLanuch::_instance->isToStore);
  AnswerRight();
  EXPECT_EQ(opened, std::vector<std::string>{foundation::Tools::StorePageUrl("com.studio.dollhouse", false)});
  EXPECT_TRUE(GameLanuch::_instance->isToStore);

  // A short absence keeps the flag, so the longer one after it can still bring the thanks.
  AwayFor(0.5);  // too quick to have rated
  EXPECT_FALSE(ThankYouShown());
  EXPECT_TRUE(GameLanuch::_instance->isToStore);
  AwayFor(1.2);
  EXPECT_TRUE(ThankYouShown());
  EXPECT_FALSE(GameLanuch::_instance->isToStore);
  Press(outreach::RateAwardPanel::kName, "YesButton");
  Advance(0.3);
  EXPECT_FALSE(ThankYouShown());
}

TEST_F(RatePanelTest, AClosedGateBringsNoThankYou) {
  // Four stars lead to the gate as five do.
  Star(4);
  Advance(RatePanel::kCloseDelaySeconds + 0.1);
  Press(outreach::ParentalGatePanel::kName, "Close");
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(GameLanuch::_instance->isToStore);
  AwayFor(2);
  EXPECT_FALSE(ThankYouShown());
}

TEST_F(RatePanelTest, TheFirstStarDecides) {
  Star(5);
  Star(2);
  Star(5);
  EXPECT_TRUE(Rate()->rated());
  Advance(RatePanel::kCloseDelaySeconds + 0.1);
  AnswerRight();
  // Leaves time for a second gate or link to show up if the later presses had counted.
  Advance(1);
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_FALSE(GateOpen());
}

TEST(RateFlashTest, EveryPictureShowsInTurn) {
  struct Case {
    int index, count, next;
  };
  // The index wraps at the end, so 2 of 3 goes to 0. One picture stays on itself, and a count of 0
  // gives 0 instead of dividing by zero.
  for (const Case& c : {Case{0, 3, 1}, Case{1, 3, 2}, Case{2, 3, 0}, Case{0, 1, 0}, Case{0, 0, 0}})
    EXPECT_EQ(outreach::RateFlash::NextIndex(c.index, c.count), c.next) << c.index << " of " << c.count;
}

}  // namespace
