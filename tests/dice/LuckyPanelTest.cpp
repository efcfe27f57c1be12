/*
 * Plays the box-opening window through its own nodes: energy pays for a box, the draw picks an
 * item, and the window shows the item and what energy is left. OpenBox prepares the won list and
 * energy and then enters from the title's button, so the tests cover the path from title to
 * window. The draw is left random here, so expectations are built from the item that was won. The
 * last tests step the manual clock to check the decorations.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TitleWorld.h"
#include "dice/LuckyPanel.h"
#include "foundation/panels/Toast.h"
#include "foundation/progress/DiceGameData.h"
#include "foundation/rewards/NewDressMarks.h"
#include "foundation/store/PrefsData.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using dice::DiceData;
using dice::LuckyPanel;
using foundation::DiceGameData;

class LuckyPanelTest : public dice::testing_support::TitleWorld {
 protected:
  // The won list and energy are set before the press so that the window already opens on them.
  void OpenBox(int energy, std::vector<int> won = {}) {
    BootAndStart();
    for (int id : won) foundation::PrefsData::Instance().SetList("DiceRandomDress", id);
    DiceGameData::Instance().SetEnergy(energy);
    Press("DiceStartPanel", "BG/ToLucky");
    ASSERT_TRUE(Live(LuckyPanel::kName));
  }
  platform::Node* Node(std::string_view path) const { return PanelNode(LuckyPanel::kName, path); }
  std::string Counter() const { return Node("BG/icon/Text")->Get<platform::ui::Text>()->text(); }
  // The bar shows progress towards the next box, the remainder of energy over 10: 25 gives 0.5 and
  // 9 gives 0.9.
  float Fill() const { return Node("BG/Background/Fill")->Get<platform::ui::Image>()->fillAmount(); }
  // Dereferences the result of Find, so the window must be open.
  LuckyPanel& Panel() const { return *foundation::PanelController::Instance().Find<LuckyPanel>(); }
};

TEST_F(LuckyPanelTest, AnOpeningTakesOneBoxAndShowsTheWonItem) {
  OpenBox(25);
  EXPECT_EQ(Counter(), "2");
  EXPECT_FLOAT_EQ(Fill(), 0.5f);
  EXPECT_TRUE(Node("BG/Yes")->activeSelf());
  EXPECT_FALSE(Node("BG/No")->activeSelf());
  // The weights are in the table as soon as the window is open.
  EXPECT_EQ(DiceData::Instance().RandomDressTable.size(), 2u);

  Press(LuckyPanel::kName, "BG/Yes/OpenButton");
  EXPECT_EQ(DiceGameData::Instance().Energy(), 15);
  EXPECT_EQ(Counter(), "1");
  // The opening takes a whole box, so the remainder of 5 and the bar stay the same while the
  // counter drops from 2 to 1.
  EXPECT_FLOAT_EQ(Fill(), 0.5f);
  std::vector<int> won = DiceData::Instance().GetDiceRandomDress();
  ASSERT_EQ(won.size(), 1u);
  EXPECT_EQ(Panel().DressID, won[0]);
  // The item is a child of the box, so only the box's image is switched off; deactivating the node
  // would hide the item too.
  EXPECT_FALSE(Node("BG/Yes/Box")->Get<platform::ui::Image>()->enabled());
  auto* item = Node("BG/Yes/Box/DressItem")->Get<platform::ui::Image>();
  EXPECT_TRUE(item->enabled());
  EXPECT_TRUE(item->sprite().valid()) << "the item's thumbnail from its category's sheet";
  EXPECT_TRUE(DiceData::Instance().RandomDressPool.empty());

  // The second box gives the other item; then nothing is left to give.
  Press(LuckyPanel::kName, "BG/Yes/OpenButton");
  won = DiceData::Instance().GetDiceRandomDress();
  ASSERT_EQ(won.size(), 2u);
  // A won item has left the draw, so the second box must give the other one.
  EXPECT_NE(won[0], won[1]);
  EXPECT_EQ(DiceGameData::Instance().Energy(), 5);
}

TEST_F(LuckyPanelTest, TheWonItemIsNamedByItsKindAndMarkedNewForTheWardrobe) {
  OpenBox(10);
  EXPECT_FALSE(Node("BG/Yes/Won")->activeSelf());
  Press(LuckyPanel::kName, "BG/Yes/OpenButton");
  int won = Panel().DressID;
  // Either item may come up, and the expected name and mark below follow from this id.
  ASSERT_TRUE(won == 20207 || won == 21107) << won;
  EXPECT_TRUE(Node("BG/Yes/Won")->activeSelf());
  EXPECT_EQ(Node("BG/Yes/Won")->Get<platform::ui::Text>()->text(), won == 20207 ? "New: hair!" : "New: dress!");
  EXPECT_TRUE(foundation::IsDressNew(won));
  // Only the item that was won may be marked.
  EXPECT_FALSE(foundation::IsDressNew(won == 20207 ? 21107 : 20207));
  // One second is enough for the item to reach its final scale.
  Advance(1);
  EXPECT_FLOAT_EQ(Node("BG/Yes/Box/DressItem")->rect().localScale().x, LuckyPanel::kWonScale);
}

TEST_F(LuckyPanelTest, TooLittleEnergyShowsTheEmptyGroupAndTakesNothing) {
  // One point short of a box.
  OpenBox(9);
  EXPECT_EQ(Counter(), "0");
  EXPECT_FLOAT_EQ(Fill(), 0.9f);
  EXPECT_FALSE(Node("BG/Yes")->activeSelf());
  EXPECT_TRUE(Node("BG/No")->activeSelf());
  // Called directly because the button lies in the hidden group; the method has to refuse by
  // itself.
  Panel().OnClickOpen();
  EXPECT_EQ(DiceGameData::Instance().Energy(), 9);
  EXPECT_TRUE(DiceData::Instance().GetDiceRandomDress().empty());
  // The toast belongs to the case where everything is won, not to missing energy.
  EXPECT_FALSE(Live(foundation::Toast::kName));
}

TEST_F(LuckyPanelTest, WhenEverythingIsWonTheToastSaysSoAndNothingIsTaken) {
  // Energy for three boxes leaves the full won list as the only reason to refuse.
  OpenBox(30, {20207, 21107});
  Press(LuckyPanel::kName, "BG/Yes/OpenButton");
  EXPECT_FALSE(Panel().exisDressID);
  EXPECT_EQ(DiceGameData::Instance().Energy(), 30);
  EXPECT_EQ(DiceData::Instance().GetDiceRandomDress().size(), 2u);
  ASSERT_TRUE(Live(foundation::Toast::kName));
  platform::Node* toast = foundation::PanelController::Instance().PanelRoot(foundation::Toast::kName);
  EXPECT_EQ(toast->Find("Text")->Get<platform::ui::Text>()->text(), "All won");
}

TEST_F(LuckyPanelTest, TheShinesTurnEveryFrameAndClosingDropsTheWeights) {
  OpenBox(10);
  float shan = Node("BG/Yes/shan")->rect().rotation();
  float shan1 = Node("BG/Yes/shan1")->rect().rotation();
  Frames(3);
  // Three frames at 5 a frame, with the two shines turning in opposite directions.
  EXPECT_NEAR(Node("BG/Yes/shan")->rect().rotation() - shan, 15.0f, 1e-3);
  EXPECT_NEAR(Node("BG/Yes/shan1")->rect().rotation() - shan1, -15.0f, 1e-3);

  Press(LuckyPanel::kName, "BG/Close");
  Frames(1);
  EXPECT_FALSE(Live(LuckyPanel::kName));
  EXPECT_TRUE(DiceData::Instance().RandomDressTable.empty());
  // The closed window no longer listens.
  DiceGameData::Instance().SetEnergy(40);
  Frames(1);
}

TEST_F(LuckyPanelTest, TheStarsTwinkleOneAfterAnother) {
  BootAndStart();
  DiceGameData::Instance().SetEnergy(10);  // the stars stand by a box that opens
  // Opened without the title's button, so after the opening only the Advance calls below move the
  // clock.
  foundation::PanelController::Instance().Open(LuckyPanel::kName);
  platform::Node* stars = Node("BG/Yes/star");
  ASSERT_GE(stars->childCount(), 2u);
  ASSERT_TRUE(stars->activeInHierarchy());
  auto alpha = [&](std::size_t i) { return stars->child(i)->Get<platform::ui::Image>()->alpha(); };
  // Decorations step 20 times a second: within 0.08 s the first has moved.
  Advance(0.08);
  EXPECT_LT(alpha(0), 1.0f);
  EXPECT_FLOAT_EQ(alpha(1), 1.0f) << "the second star starts 0.1 s later";
  // The total is now 0.18 s. Steps of 0.05 s put the second star's start at 0.10 s and its first
  // change by 0.15 s, which leaves a margin.
  Advance(0.1);
  EXPECT_LT(alpha(1), 1.0f);
}

}  // namespace
