/*
 * Checks store links, repeating timers and piece hops without waiting for real time. The timer and
 * hop tests own a tween manager and move it on by hand with Update, so the results depend on the
 * seconds passed in. Timer tests write actions and time marks into one list, which makes the order
 * of events part of the comparison. The store test works on the Tools singleton, which its fixture
 * resets before and after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/helpers/Helper.h"
#include "foundation/helpers/Tools.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "support/RecordingLinks.h"

namespace {

using foundation::Tools;

class ToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Tools::Reset();
    previous_ = platform::Log::SetSink([this](platform::LogLevel, std::string_view m) { logs.emplace_back(m); });
  }
  void TearDown() override {
    // The sink in place captures this fixture, so the earlier one goes back before the fixture is
    // destroyed.
    platform::Log::SetSink(std::move(previous_));
    Tools::Reset();
  }

  std::vector<std::string> logs;

 private:
  platform::Log::Sink previous_;
};

TEST_F(ToolsTest, TheStorePageNamesThePackage) {
  EXPECT_EQ(Tools::StorePageUrl("com.studio.game", true), "market://details?id=com.studio.game");
  EXPECT_EQ(Tools::StorePageUrl("com.studio.game", false),
            "https://play.google.com/store/apps/details?id=com.studio.game");
  testing_support::RecordingLinks links;
  foundation::ports::Links::Binding bound{links};
  Tools::Instance().OpenAppStore();
  EXPECT_TRUE(links.opened.empty());  // no package identifier yet
  Tools::Instance().SetPackageId("com.studio.game");
  Tools::Instance().OpenAppStore();
  EXPECT_EQ(links.opened, (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.studio.game"}));
}

struct Timeline {
  platform::tween::TweenManager tweens;
  std::vector<std::string> events;
  // The mark is written after the update, so whatever a step sets off stands before that step's
  // mark.
  void Advance(float seconds, const char* mark) {
    tweens.Update(seconds, seconds);
    events.push_back(mark);
  }
};

TEST(ToolsRepeatInterval, RunsTheActionEachIntervalThenTheEnd) {
  Timeline t;
  Tools::RepeatInterval(t.tweens, false, 3, 1.0f, [&] { t.events.push_back("a"); }, [&] { t.events.push_back("e"); });
  t.Advance(0.5f, "0.5");
  t.Advance(0.5f, "1");
  t.Advance(1.0f, "2");
  t.Advance(1.0f, "3");
  t.Advance(1.0f, "4");
  // 0.5 s is short of the interval; the actions come at 1, 2 and 3 s, the end follows the third,
  // and the fourth second adds nothing.
  EXPECT_EQ(t.events, (std::vector<std::string>{"0.5", "a", "1", "a", "2", "a", "e", "3", "4"}));
}

TEST(ToolsRepeatInterval, TriggersAtOnceAndAForeverTimerNeverEnds) {
  Timeline t;
  foundation::Tools::RepeatInterval(t.tweens, true, -1, 0.5f, [&] { t.events.push_back("a"); },
                                    [&] { t.events.push_back("e"); });
  for (int i = 0; i < 4; ++i) t.Advance(0.5f, "|");
  // The first "a" comes from the call itself, before time moves. A count of -1 sets no limit, so
  // four steps add four more and no "e".
  EXPECT_EQ(t.events, (std::vector<std::string>{"a", "a", "|", "a", "|", "a", "|", "a", "|"}));
}

TEST(ToolsRepeatInterval, ASingleDelayWithOnlyAnEndAction) {
  Timeline t;
  platform::tween::Tween delay =
      foundation::Tools::RepeatInterval(t.tweens, false, 1, 5.0f, nullptr, [&] { t.events.push_back("e"); });
  t.Advance(4.9f, "4.9");
  t.Advance(0.1f, "5");
  EXPECT_EQ(t.events, (std::vector<std::string>{"4.9", "e", "5"}));
  EXPECT_FALSE(delay.IsActive());
}

TEST(HelperHops, StepAndLandingMoveThePieceAndSquashItsFigure) {
  platform::Scene scene;
  platform::Node* piece = scene.root().AddChild("piece");
  platform::Node* figure = piece->AddChild("figure");
  platform::tween::TweenManager tweens;
  piece->rect().SetWorldPosition({0, 0});

  foundation::Helper::DOJump(tweens, *piece, {100, 40}, *figure, 50);
  tweens.Update(0.1f, 0.1f);
  EXPECT_FLOAT_EQ(piece->rect().worldPosition().x, 100);
  // The rise starts from the piece's height: 0 + 50 = 50 here, and 40 + 50 = 90 in the hop below.
  EXPECT_FLOAT_EQ(piece->rect().worldPosition().y, 50);
  tweens.Update(0.1f, 0.1f);
  EXPECT_FLOAT_EQ(piece->rect().worldPosition().y, 40);
  // The figure is squashed by the time the piece has landed at 0.2 s, and 0.1 s later it has its
  // full height again.
  EXPECT_FLOAT_EQ(figure->rect().localScale().y, 0.8f);
  tweens.Update(0.1f, 0.1f);
  EXPECT_FLOAT_EQ(figure->rect().localScale().y, 1.0f);

  foundation::Helper::DOEndJump(tweens, *piece, {0, 0}, 50);
  tweens.Update(0.3f, 0.3f);
  EXPECT_FLOAT_EQ(piece->rect().worldPosition().x, 0);
  EXPECT_FLOAT_EQ(piece->rect().worldPosition().y, 90);
  tweens.Update(0.05f, 0.05f);
  EXPECT_FLOAT_EQ(piece->rect().worldPosition().y, 0);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

}  // namespace
