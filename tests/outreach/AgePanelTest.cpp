/*
 * Drives the age panel through its buttons and checks what it marks, what it lets through and what
 * it stores. The fixture boots the game, opens the developer panel and presses its age button, so
 * each test starts with the age panel open and no bracket chosen. The tests then press buttons by
 * node path and read the result from the nodes, the panel and the store.
 */
#include <gtest/gtest.h>

#include "OutreachWorld.h"
#include "outreach/AgePanel.h"
#include "outreach/GMPanel.h"

namespace {

using outreach::AgePanel;

class AgePanelTest : public outreach::testing_support::OutreachWorld {
 protected:
  void SetUp() override {
    OutreachWorld::SetUp();
    content.GameLayout("AgePanel");
    content.GameLayout("GMPanel");
    content.Sheet(
        "num", {"0_7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20", "21_30", "30_100"});
    BootAndStart();
    // The developer panel's button is the way in.
    foundation::PanelController::Instance().Open(outreach::GMPanel::kName);
    Frames(1);
    Press(outreach::GMPanel::kName, "Age");
    Advance(0.3);  // the button's press tween runs first
    ASSERT_NE(Age(), nullptr);
  }
  AgePanel* Age() { return foundation::PanelController::Instance().Find<AgePanel>(); }
  platform::Node* Button(int index) { return PanelNode(AgePanel::kName, "BG/Grid")->child(std::size_t(index)); }
  bool Marked(int index) { return Button(index)->Find("Image")->activeSelf(); }
};

TEST_F(AgePanelTest, EnterDoesNothingBeforeABracketIsChosen) {
  EXPECT_TRUE(PanelNode(AgePanel::kName, "EnterGameBtn/mask")->activeSelf());
  PanelNode(AgePanel::kName, "EnterGameBtn")->Get<platform::ui::Button>()->Click();
  Advance(0.3);
  // The panel is still open and the key was not even created, so a refused press leaves nothing
  // behind.
  EXPECT_NE(Age(), nullptr);
  EXPECT_FALSE(store().HasKey(AgePanel::kSelectAge));
}

TEST_F(AgePanelTest, ChoosingAgainMovesTheMarkAndEnterStoresOnlyThatAnAgeWasEntered) {
  Press(AgePanel::kName, "BG/Grid/9");
  Press(AgePanel::kName, "BG/Grid/21_30");
  // Index 14 is "21_30". Going over all buttons also shows that "9", pressed first, lost its mark.
  for (int i = 0; i < AgePanel::kButtons; ++i) EXPECT_EQ(Marked(i), i == 14) << i;
  EXPECT_EQ(Age()->ageType(), outreach::AgeType::Age21_30);
  EXPECT_FALSE(PanelNode(AgePanel::kName, "EnterGameBtn/mask")->activeSelf());

  Press(AgePanel::kName, "EnterGameBtn");
  Advance(0.3);
  EXPECT_EQ(Age(), nullptr);
  // The stored value is a plain 1, not the chosen bracket.
  EXPECT_EQ(store().GetInt(AgePanel::kSelectAge), 1);
}

TEST_F(AgePanelTest, TheWideNumberShowsAtHalfSize) {
  for (int i = 0; i < AgePanel::kButtons; ++i) {
    const float expected = i == AgePanel::kWideNumber ? AgePanel::kWideNumberScale : AgePanel::kNumberScale;
    EXPECT_FLOAT_EQ(Button(i)->Find("age")->rect().localScale().x, expected) << i;
  }
  EXPECT_EQ(Button(AgePanel::kWideNumber)->name(), "21_30");
}

}  // namespace
