/*
 * Drives a coin widget inside a booted game world by simulated time and reads the outcome from the
 * node tree. A burst follows one timeline: 0.5 s spreading out, 0.3 s standing still, 0.8 s flying
 * to the counter, then a flash on the counter, after which the parent holding the coins is gone.
 * The fixture reaches the widget through its static instance pointer, so the panel has to be open
 * and a frame run before a test touches it. Icon copies need no burst to fly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "foundation/app/GameWorld.h"
#include "foundation/currency/UICurrentcyCollect.h"
#include "foundation/panels/PanelBase.h"
#include "foundation/panels/PanelController.h"
#include "foundation/panels/PanelRegistry.h"
#include "platform/Engine.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"

namespace {

using foundation::UICurrentcyCollect;

// A screen with a gold counter, its flash, and the widget: any screen will do.
class Board : public foundation::PanelBase {
 public:
  static constexpr const char* kName = "GoldScreen";
};

// The flash image starts inactive, so finding it active later shows that the widget switched it
// on.
constexpr const char* kBoardLayout = R"({"name": "GoldScreen",
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "components": [{"type": "CanvasGroup"}],
  "children": [{"name": "BG", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, "children": [
    {"name": "Gold", "rect": {"anchoredPosition": [300, 800], "sizeDelta": [200, 80]},
     "children": [{"name": "Image", "active": false, "components": [{"type": "Image", "sprite": "thumb/common/star"}]}]},
    {"name": "Icon", "rect": {"anchoredPosition": [-300, -500], "sizeDelta": [80, 80]},
     "components": [{"type": "Image", "sprite": "thumb/common/star"}]},
    {"name": "Currency", "rect": {"sizeDelta": [10, 10]},
     "components": [{"type": "UICurrentcyCollect", "template": "Coin", "range": 100, "timeToBoom": 0.5,
                     "timeToStop": 0.3, "timeToCollect": 0.8}],
     "children": [{"name": "Coin", "rect": {"sizeDelta": [60, 60]},
                   "components": [{"type": "Image", "sprite": "thumb/common/star"}]}]}]}]})";

class UICurrentcyCollectTest : public foundation::testing_support::GameWorld {
 protected:
  // Template and panel class have to be known before Open asks for them by name. The fatal check
  // at the end keeps a test body from running with a null widget, since GoogleTest skips the body
  // when SetUp fails this way.
  void SetUp() override {
    GameWorld::SetUp();
    content.Template(Board::kName, kBoardLayout);
    foundation::PanelRegistry::Register<Board>();
    BootAndStart();
    foundation::PanelController::Instance().Open(Board::kName);
    Frames(1);  // the widget starts and finds its targets
    ASSERT_NE(UICurrentcyCollect::_instance, nullptr);
  }
  UICurrentcyCollect& Widget() const { return *UICurrentcyCollect::_instance; }
  platform::Node* BoardNode(std::string_view path) const {
    return foundation::PanelController::Instance().PanelRoot(Board::kName)->Find(path);
  }
  platform::Node* Flash() const { return BoardNode("BG/Gold/Image"); }
  std::size_t Coins() const { return Widget().currencyParent() ? Widget().currencyParent()->childCount() : 0; }
};

TEST_F(UICurrentcyCollectTest, CoinsBurstPauseFlyToTheCounterWhichFlashesForASecond) {
  EXPECT_FALSE(BoardNode("BG/Currency/Coin")->activeSelf()) << "the template stays hidden";
  const platform::Vec2 home = BoardNode("BG/Currency")->rect().worldPosition();
  const platform::Vec2 counter = BoardNode("BG/Gold")->rect().worldPosition();
  Widget().BoombToCollectCurrency(6);
  ASSERT_TRUE(Widget().isPlaying());
  ASSERT_EQ(Coins(), 6u);
  // 0.55 s lies past the 0.5 s spread and inside the pause that ends at 0.8 s, so the coins rest
  // at their full distance.
  Advance(0.55);
  platform::Node* coins = Widget().currencyParent();
  float farthest = 0;
  for (std::size_t i = 0; i < coins->childCount(); ++i)
    farthest = std::max(farthest, (coins->child(i)->rect().worldPosition() - home).Length());
  EXPECT_GT(farthest, 0.0f) << "the coins spread out";
  EXPECT_LE(farthest, 100.0f * 1.001f) << "within the range";
  // 0.55 + 0.3 + 0.85 = 1.7 s, just past the end of the flight at 1.6 s, while the coins still
  // exist to be measured.
  Advance(0.3 + 0.85);
  for (std::size_t i = 0; i < coins->childCount(); ++i) {
    EXPECT_NEAR(coins->child(i)->rect().worldPosition().x, counter.x, 0.5f);
    EXPECT_NEAR(coins->child(i)->rect().worldPosition().y, counter.y, 0.5f);
  }
  EXPECT_TRUE(Flash()->activeSelf());
  Advance(1.0);
  EXPECT_FALSE(Flash()->activeSelf());
  Frames(1);
  EXPECT_FALSE(Widget().isPlaying());
  EXPECT_EQ(Widget().currencyParent(), nullptr);
}

TEST_F(UICurrentcyCollectTest, NoCoinsStillFlashAndASecondBurstWhilePlayingIsDropped) {
  Widget().BoombToCollectCurrency(0);
  EXPECT_EQ(Coins(), 0u);
  Advance(0.1);
  Widget().BoombToCollectCurrency(10);
  EXPECT_EQ(Coins(), 0u) << "dropped, not queued";
  // With the 0.1 s before, this makes 1.7 s from the first call. A burst of no coins keeps the
  // full timeline, so the flash is on by now.
  Advance(0.5 + 0.3 + 0.8);
  EXPECT_TRUE(Flash()->activeSelf());
  Advance(1.1);
  EXPECT_FALSE(Widget().isPlaying());
  Widget().BoombToCollectCurrency(3);
  EXPECT_EQ(Coins(), 3u) << "a burst after the last one ends runs";
}

TEST_F(UICurrentcyCollectTest, ZeroLengthPhasesLandTheCoinsAtOnce) {
  Widget().timeToBoom = 0;
  Widget().timeToStop = 0;
  Widget().timeToCollect = 0;
  Widget().SetRandom([] { return 0.0f; });  // a drawn length of 0 too
  Widget().BoombToCollectCurrency(2);
  Frames(4);
  const platform::Vec2 counter = BoardNode("BG/Gold")->rect().worldPosition();
  platform::Node* coin = Widget().currencyParent()->child(0);
  // Dividing zero by a zero time or distance would give NaN, which this catches before the
  // position is compared.
  EXPECT_FALSE(std::isnan(coin->rect().worldPosition().x));
  EXPECT_NEAR(coin->rect().worldPosition().x, counter.x, 0.5f);
}

TEST_F(UICurrentcyCollectTest, StopAniEndsTheBurstAndTheInstanceGoesWithItsNode) {
  Widget().BoombToCollectCurrency(4);
  Advance(0.2);
  Widget().StopAni();
  Frames(1);
  EXPECT_FALSE(Widget().isPlaying());
  EXPECT_EQ(Widget().currencyParent(), nullptr);

  Widget().BoombToCollectCurrency(4);
  // Closed in the middle of a burst, the widget has to clear its static pointer, or Widget() would
  // hand out a destroyed object.
  foundation::PanelController::Instance().Close(Board::kName);
  Frames(2);
  EXPECT_EQ(UICurrentcyCollect::_instance, nullptr);
  Advance(3);  // nothing of the burst is left to run
}

TEST_F(UICurrentcyCollectTest, AnIconCopyFliesToItsTargetShrinkingAndIsRemoved) {
  auto* icon = BoardNode("BG/Icon")->Get<platform::ui::Image>();
  platform::Node* target = BoardNode("BG/Gold");
  Widget().FlyIconGameObj(*icon, *target);
  platform::Node* copy = BoardNode("BG/Currency/flyIcon");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Get<platform::ui::Image>()->sprite().name, icon->sprite().name);
  // The raw pointer dangles once the copy is destroyed, so the end of its life is read through
  // this reference.
  const platform::NodeRef life = copy->ref();
  const float from = copy->rect().worldPosition().x, to = target->rect().worldPosition().x;
  Advance(0.9);
  ASSERT_TRUE(life);
  // From -300 to 300 the path is 600 layout units, so less than 60 may be left after 0.9 s.
  EXPECT_LT(std::abs(copy->rect().worldPosition().x - to), 0.1f * std::abs(to - from));
  EXPECT_LT(copy->rect().localScale().x, 0.1f);
  Advance(0.2);
  EXPECT_FALSE(life) << "removed when it arrives";
}

}  // namespace
