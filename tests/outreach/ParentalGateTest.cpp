/*
 * Tests the multiplication question a grown-up must answer before a link opens or a guarded action
 * runs. Requests come in through the links port, the store page call or the shared gate itself,
 * and a right answer lets the one waiting request go on. The tests press the panel's buttons in a
 * booted game world, then read its texts, the links handed to the system and the callback count.
 * The lock belongs to the gate and not to the panel, so it outlasts a closed panel.
 */
#include <gtest/gtest.h>

#include "OutreachWorld.h"

namespace {

using outreach::ParentalGate;
using outreach::ParentalGatePanel;

class ParentalGateTest : public outreach::testing_support::OutreachWorld {
 protected:
  void SetUp() override {
    OutreachWorld::SetUp();
    BootAndStart();
  }
  // Goes through the links port rather than the gate, so the tests also cover the way from one to
  // the other. The frame gives the panel time to appear.
  void Ask(const std::string& url) {
    foundation::ports::Links::Get().Open(url, [this] { ++openedCallbacks; });
    Frames(1);
  }
  int openedCallbacks = 0;
};

TEST_F(ParentalGateTest, AsksInWordsAndOpensTheLinkOnlyOnTheRightAnswer) {
  // The two numbers become the left and right factors, so the right answer here is 28.
  numbers = {7, 4};
  Ask("https://studio.example/privacy");
  ASSERT_TRUE(GateOpen());
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(TextOf(ParentalGatePanel::kName, "Frame/Title"), "Ask a grown-up");
  EXPECT_EQ(TextOf(ParentalGatePanel::kName, "Frame/Question"), "What is seven times four?");
  Press(ParentalGatePanel::kName, "Pad/2");
  Press(ParentalGatePanel::kName, "Pad/9");
  // Del takes back only the 9; the 2 stays, and the 8 then makes 28.
  Press(ParentalGatePanel::kName, "Pad/Del");
  Press(ParentalGatePanel::kName, "Pad/8");
  EXPECT_EQ(TextOf(ParentalGatePanel::kName, "Frame/Answer/Text"), "28");
  Press(ParentalGatePanel::kName, "Pad/OK");
  Frames(2);
  EXPECT_EQ(opened, std::vector<std::string>{"https://studio.example/privacy"});
  EXPECT_EQ(openedCallbacks, 1);
  EXPECT_FALSE(GateOpen());
}

TEST_F(ParentalGateTest, AWrongAnswerAsksANewQuestion) {
  // Two questions' worth of factors: 3 x 3 = 9, which 10 misses, then 9 x 8 = 72.
  numbers = {3, 3, 9, 8};
  Ask("https://studio.example/");
  Answer(10);
  EXPECT_TRUE(GateOpen());
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(TextOf(ParentalGatePanel::kName, "Frame/Question"), "What is nine times eight?");
  EXPECT_EQ(TextOf(ParentalGatePanel::kName, "Frame/Message"), "Not quite");
  Answer(9);  // the old question's answer no longer counts
  EXPECT_TRUE(opened.empty());
  AnswerRight();
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(ParentalGateTest, TheThirdWrongAnswerInARowLocksItForAMinute) {
  Ask("https://studio.example/");
  // 1 is wrong whatever is asked, since factors of three or more multiply to at least 9.
  for (int i = 0; i < 3; ++i) Answer(1);
  EXPECT_TRUE(ParentalGate::Instance().IsLocked(engine->clock().unscaledTime()));
  EXPECT_EQ(TextOf(ParentalGatePanel::kName, "Frame/Message"), "Wait 60 s");

  AnswerRight();  // the pad takes nothing while locked
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(TextOf(ParentalGatePanel::kName, "Frame/Answer/Text"), "?");

  // Closing and asking again does not lift the lock.
  Press(ParentalGatePanel::kName, "Close");
  Ask("https://studio.example/");
  AnswerRight();
  EXPECT_TRUE(opened.empty());

  const double left = ParentalGate::Instance().LockLeft(engine->clock().unscaledTime());
  EXPECT_GT(left, ParentalGate::kLockSeconds - 2);
  // Leaves half a second, shown as "Wait 1 s" because the message rounds up; the next second runs
  // past the end.
  Advance(left - 0.5);
  EXPECT_EQ(TextOf(ParentalGatePanel::kName, "Frame/Message"), "Wait 1 s");
  Advance(1);
  EXPECT_EQ(TextOf(ParentalGatePanel::kName, "Frame/Message"), "");
  AnswerRight();
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(ParentalGateTest, WrongAnswersMustBeInARowToLock) {
  Ask("https://studio.example/a");
  Answer(1);
  Answer(1);
  AnswerRight();
  Ask("https://studio.example/b");
  // The third wrong answer in all, but only the first since the right one, which set the count
  // back.
  Answer(1);
  EXPECT_FALSE(ParentalGate::Instance().IsLocked(engine->clock().unscaledTime()));
  AnswerRight();
  EXPECT_EQ(opened.size(), 2u);
}

TEST_F(ParentalGateTest, CloseOpensNothingAndTheNextLinkAsksAgain) {
  Ask("https://studio.example/a");
  Press(ParentalGatePanel::kName, "Close");
  Frames(2);
  EXPECT_FALSE(GateOpen());
  EXPECT_FALSE(ParentalGate::Instance().waiting());
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(openedCallbacks, 0);

  Ask("https://studio.example/b");
  ASSERT_TRUE(GateOpen());
  AnswerRight();
  EXPECT_EQ(opened, std::vector<std::string>{"https://studio.example/b"});
}

TEST_F(ParentalGateTest, ASecondRequestWhileAskingIsIgnored) {
  Ask("https://studio.example/first");
  // The second link neither replaces the first nor queues behind it: one right answer opens the
  // first and closes the gate.
  Ask("https://studio.example/second");
  AnswerRight();
  Frames(2);
  EXPECT_EQ(opened, std::vector<std::string>{"https://studio.example/first"});
  EXPECT_FALSE(GateOpen());
}

TEST_F(ParentalGateTest, ALinkTheSystemRefusesIsNotReportedOpened) {
  // The link is still recorded as handed over, so the size is 1 while the callback stays uncalled.
  openerSucceeds = false;
  Ask("mailto:hello@studio.example");
  AnswerRight();
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_EQ(openedCallbacks, 0);
}

TEST_F(ParentalGateTest, TheStorePageGoesThroughTheGate) {
  foundation::Tools::Instance().SetPackageId("com.studio.dollhouse");
  foundation::Tools::Instance().OpenAppStore([this] { ++openedCallbacks; });
  Frames(1);
  EXPECT_TRUE(opened.empty());
  AnswerRight();
  EXPECT_EQ(opened, std::vector<std::string>{foundation::Tools::StorePageUrl("com.studio.dollhouse", false)});
  EXPECT_EQ(openedCallbacks, 1);
}

TEST_F(ParentalGateTest, AnActionInsideTheGameRunsOnlyAfterAPass) {
  int ran = 0;
  ParentalGate::Instance().RequestAction([&ran] { ++ran; });
  Frames(1);
  ASSERT_TRUE(GateOpen());
  Press(ParentalGatePanel::kName, "Close");
  Frames(2);
  EXPECT_EQ(ran, 0);

  // The closed request is gone for good, so the action must be asked for again; a count of 1 at
  // the end shows the first was not kept.
  ParentalGate::Instance().RequestAction([&ran] { ++ran; });
  Frames(1);
  Ask("https://studio.example/ignored");  // asking already: ignored
  AnswerRight();
  Frames(2);
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(opened.empty()) << "an action opens no link";
  EXPECT_FALSE(GateOpen());
}

TEST_F(ParentalGateTest, QuestionsStayBetweenThreeAndNine) {
  ParentalGate::Reset();
  ParentalGate& gate = ParentalGate::Instance();
  for (int i = 0; i < 200; ++i) {
    gate.NewQuestion();
    for (int n : {gate.question().left, gate.question().right}) {
      ASSERT_GE(n, ParentalGate::kLowest);
      ASSERT_LE(n, ParentalGate::kHighest);
    }
  }
}

}  // namespace
