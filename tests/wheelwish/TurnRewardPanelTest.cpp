/*
 * Opens the real turn reward window over a small content set and checks what it shows for an
 * amount of gold and for a ticket. The fixture registers the reward panels and starts the game,
 * and Open builds the reward the window receives as its one argument. The gold counter is fed from
 * the progress record, which the test sets itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/app/GameWorld.h"
#include "foundation/loading/Assets.h"
#include "foundation/panels/PanelController.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/rewards/TurnRewardType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "wheelwish/RegisterRewardPanels.h"
#include "wheelwish/TurnRewardPanel.h"

namespace {

using foundation::TurnRewardType;
using wheelwish::TurnRewardPanel;

class TurnRewardPanelTest : public foundation::testing_support::GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    content.GameLayout("TurnRewardPanel");
    content.Sheet("titleui", {"windowFrame", "ribbon", "openButton"});
    content.Sheet("diceui", {"goldBar"});
    content.Sheet("common", {"mask", "clickRing1", "clickRing2", "clickStar", "clickHeart", "star", "heart", "shine",
                             "coin"});
    content.Sheet("dicecommon", {"金币1", "许愿券"});
    wheelwish::RegisterRewardPanels();
    BootAndStart();
  }
  // For an open window only: the root is used without a null check.
  platform::Node* Node(std::string_view path) const {
    return foundation::PanelController::Instance().PanelRoot(TurnRewardPanel::kName)->Find(path);
  }
  std::string Text(std::string_view path) const { return Node(path)->Get<platform::ui::Text>()->text(); }
  void Open(int num, std::string des, const char* sprite) {
    TurnRewardType reward;
    reward.num = num;
    reward.des = std::move(des);
    reward.sprite = foundation::SheetSprite("dicecommon", sprite);
    foundation::PanelController::Instance().Open(TurnRewardPanel::kName, {reward});
  }
};

TEST_F(TurnRewardPanelTest, AnAmountShowsWithoutALineAndTheGoldAlreadyPaid) {
  foundation::PlayerProgress::Instance().GameData().SetWishGold(120);
  // The counter must stay at 120 and not become 140: the 20 is already part of the balance.
  Open(20, "", "金币1");
  // activeSelf is the node's own flag, so it can be read while the BG above it is still hidden.
  EXPECT_TRUE(Node("BG/Type5/reward/Text")->activeSelf());
  EXPECT_EQ(Text("BG/Type5/reward/Text"), "X20");
  EXPECT_FALSE(Node("BG/Des")->activeSelf());
  EXPECT_EQ(Text("BG/Gold/Text"), "120");
  EXPECT_EQ(Node("BG/Type5/reward/Image")->Get<platform::ui::Image>()->sprite().name, "金币1");
  foundation::PlayerProgress::Instance().GameData().SetWishGold(150);
  EXPECT_EQ(Text("BG/Gold/Text"), "150") << "the counter follows the gold";
}

TEST_F(TurnRewardPanelTest, ATicketShowsThePictureAndTheLineOnlyAfterTheFlash) {
  Open(0, "A wish ticket", "许愿券");
  EXPECT_FALSE(Node("BG/Type5/reward/Text")->activeSelf());
  EXPECT_EQ(Text("BG/Des"), "A wish ticket");
  EXPECT_FALSE(Node("BG")->activeSelf()) << "the body waits for the flash";
  // Long enough for the flash to fade out; the alpha of 0 below shows that it has ended.
  Advance(1.55);
  EXPECT_TRUE(Node("BG")->activeSelf());
  EXPECT_FLOAT_EQ(Node("hlhs")->Get<platform::ui::Image>()->color().a, 0.0f);
  Node("BG/YesButton")->Get<platform::ui::Button>()->Click();
  Advance(0.3);
  // One more frame after the closing time, then the panel must be gone from the controller.
  Frames(1);
  EXPECT_EQ(foundation::PanelController::Instance().Find(TurnRewardPanel::kName), nullptr);
}

}  // namespace
