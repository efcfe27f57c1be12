/*
 * Drives the contact panel inside a booted game and checks which table rows it lists, when its
 * delayed welcome appears and what a tap on an entry does. Tests write the tables with
 * ContactTables before BootAndStart, then open the panel either with the argument true, as the
 * welcome, or with none, as the contact button does. The welcome waits on game time, so tests move
 * the clock with Advance. The player's refusals are kept in the store and outlast a reboot, which
 * several tests rely on.
 */
#include <gtest/gtest.h>

#include "OutreachWorld.h"
#include "foundation/panels/PanelRegistry.h"
#include "outreach/ContactItem.h"
#include "outreach/ContactPanel.h"
#include "platform/system/Clipboard.h"

namespace {

using outreach::ContactData;
using outreach::ContactPanel;
using outreach::testing_support::TitleStandIn;

class ContactPanelTest : public outreach::testing_support::OutreachWorld {
 protected:
  void SetUp() override {
    OutreachWorld::SetUp();
    content.GameLayout("ContactPanel");
    content.GameLayout("ContactItem");
    // The welcome depends on the title being open, so a panel of this name must load; a bare root
    // node is enough for TitleStandIn.
    content.Template("DiceStartPanel", R"({"name":"DiceStartPanel"})");
    foundation::PanelRegistry::Register<TitleStandIn>();
    // This is a static, so it would leak into later tests if TearDown did not set it back. With
    // this game, rows with locaGame 0 or 2 are listed and the row with 1 is left out.
    ContactPanel::gameName = outreach::GameName::quilletgirl;
  }
  void TearDown() override {
    ContactPanel::gameName = outreach::GameName::common;
    OutreachWorld::TearDown();
  }
  // Writes the tables again with the contact files; withCopyText adds id 9090.
  void ContactTables(bool withCopyText = true) {
    const std::string copy = withCopyText ? R"({"ID":9090,"text":"Copied!"})" : R"({"ID":1,"text":"other"})";
    // For English, country 2 matches four rows. Web and Mail stay, Other game drops out for its
    // locaGame, and No address drops out as a link row with an empty arriveLink. Mail has no
    // arriveLink either but is kept, because formLink is false and its text is copied instead of
    // opened. Country 3 matches only the Traditional row.
    content.Tables({
        {"default_language",
         {R"({"ID":11,"stringID":"English","jsonName":"language_en"})",
          R"({"ID":42,"stringID":"ChineseTraditional","jsonName":"language_en"})"}},
        {"language_en", LanguageRows()},
        {"global", {R"({"ID":1,"stringID":"BGsmallID","param1":"12001"})"}},
        {"commune",
         {R"({"locaGame":0,"icon":"webIcon","socialname":"Web","linkName":"studio.example","formLink":true,"arriveLink":"https://studio.example/","country":2})",
          R"({"locaGame":2,"icon":"mailIcon","socialname":"Mail","linkName":"hello@\nstudio.example","formLink":false,"arriveLink":"","country":2})",
          R"({"locaGame":1,"icon":"webIcon","socialname":"Other game","linkName":"x","formLink":true,"arriveLink":"https://x.example/","country":2})",
          R"({"locaGame":0,"icon":"webIcon","socialname":"No address","linkName":"x","formLink":true,"arriveLink":"","country":2})",
          R"({"locaGame":0,"icon":"videoIcon","socialname":"Traditional","linkName":"tw","formLink":true,"arriveLink":"https://tw.example/","country":3})",
          R"(not a record)"}},
        {"language_English", {copy}},
        {"language_ChineseTraditional", {copy}},
    });
  }
  ContactPanel* Panel() { return foundation::PanelController::Instance().Find<ContactPanel>(); }
  void OpenWelcome() {
    // The argument true asks for the welcome, which obeys the stored refusals and the delay;
    // opening without it shows the panel at once.
    foundation::PanelController::Instance().Open(ContactPanel::kName, {true});
    Frames(1);
  }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    if (Panel())
      for (const ContactData& d : Panel()->entries()) names.push_back(d.socialname);
    return names;
  }
  // Gives null when the panel is closed or has fewer entries, so callers assert on it before use.
  // The order of children is the order of the listed rows: 0 is Web, 1 is Mail in English.
  platform::Node* Entry(int index) {
    platform::Node* list = PanelNode(ContactPanel::kName, "ScrollView/Viewport/Content");
    return list && index < int(list->childCount()) ? list->child(index) : nullptr;
  }
};

TEST_F(ContactPanelTest, ShowsTheEntriesOfThisGameAndLanguage) {
  struct Case {
    const char* lang;
    std::vector<std::string> names;
  };
  for (const Case& c : {Case{"en", {"Web", "Mail"}}, Case{"zh-Hant", {"Traditional"}}}) {
    ContactTables();
    BootAndStart(c.lang);
    foundation::PanelController::Instance().Open(ContactPanel::kName);
    Frames(1);
    EXPECT_EQ(Names(), c.names) << c.lang;
    EXPECT_TRUE(Logged("commune line 7")) << "the bad line is reported";
  }
}

TEST_F(ContactPanelTest, TheWelcomeShowsAfterThreeSecondsUnlessThePlayerSaidNo) {
  struct Case {
    const char* name;
    int neverTip, todayNotTip, welcomeDay;
    bool shows;
  };
  // A value of -1 leaves that key unset. The game's date here is 25 April 2024, kept as 2024 *
  // 10000 + 4 * 100 + 25 = 20240425. The last row shares the day 25 but not the month, so it fails
  // if only the day is compared.
  const Case cases[] = {
      {"first start ever", -1, -1, -1, true},
      {"never again", 1, 0, 0, false},
      {"not today, on that date", 0, 1, 20240425, false},
      {"not today, the next day", 0, 1, 20240424, true},
      {"not today, same day of another month", 0, 1, 20240325, true},
  };
  for (const Case& c : cases) {
    ContactTables();
    Shutdown();
    // Without this, a key that a case leaves unset would still hold the previous case's value.
    store().DeleteAll();
    if (c.neverTip >= 0) store().SetInt(ContactPanel::kNeverTip, c.neverTip);
    if (c.todayNotTip >= 0) store().SetInt(ContactPanel::kTodayNotTip, c.todayNotTip);
    if (c.welcomeDay >= 0) store().SetInt(ContactPanel::kWelcomeDay, c.welcomeDay);
    BootAndStart();
    OpenWelcome();
    if (!c.shows) {
      EXPECT_EQ(Panel(), nullptr) << c.name;
      continue;
    }
    ASSERT_NE(Panel(), nullptr) << c.name;
    // Stops 0.1 s short of the delay; the later step of 0.2 s then ends 0.1 s past it, so the two
    // checks sit on either side of the limit.
    Advance(ContactPanel::kShowDelaySeconds - 0.1);
    EXPECT_FALSE(Panel()->shown()) << c.name;
    // While it waits, the panel already exists and is hidden by a scale of 0, so finding it does
    // not mean that it is visible.
    EXPECT_EQ(Panel()->panelTransform->rect().localScale().x, 0) << c.name;
    Advance(0.2);
    EXPECT_TRUE(Panel()->shown()) << c.name;
    EXPECT_EQ(Panel()->panelTransform->rect().localScale().x, 1) << c.name;
  }
}

TEST_F(ContactPanelTest, NotTodayHidesTheWelcomeForTheRestOfThatDateOnly) {
  ContactTables();
  BootAndStart();
  OpenWelcome();
  Advance(ContactPanel::kShowDelaySeconds + 0.1);
  Press(ContactPanel::kName, "nextText");
  Frames(2);
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_EQ(store().GetInt(ContactPanel::kWelcomeDay, 0), 20240425);

  // Boots again on the same store, so only the saved date can keep the welcome away.
  BootAndStart();
  OpenWelcome();
  EXPECT_EQ(Panel(), nullptr);

  // The clock moves to the next date before the boot; the stored 20240425 no longer matches and
  // the welcome returns.
  PinNow({2024, 4, 26, 9, 0, 0});
  BootAndStart();
  OpenWelcome();
  Advance(ContactPanel::kShowDelaySeconds + 0.1);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_TRUE(Panel()->shown());
}

TEST_F(ContactPanelTest, NeverAgainStillLetsTheContactButtonOpenIt) {
  ContactTables();
  BootAndStart();
  OpenWelcome();
  Advance(ContactPanel::kShowDelaySeconds + 0.1);
  Press(ContactPanel::kName, "neverText");
  Frames(2);
  EXPECT_EQ(store().GetInt(ContactPanel::kNeverTip, 0), 1);
  OpenWelcome();
  EXPECT_EQ(Panel(), nullptr);
  // Opened without the welcome argument, the panel ignores the stored refusal and is shown after
  // one frame, with no delay.
  foundation::PanelController::Instance().Open(ContactPanel::kName);
  Frames(1);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_TRUE(Panel()->shown());
}

TEST_F(ContactPanelTest, APendingWelcomeIsDroppedWhenTheTitleCloses) {
  ContactTables();
  BootAndStart();
  // Checked first, since without an open title the welcome would be missing for another reason and
  // the test would prove nothing.
  ASSERT_NE(foundation::PanelController::Instance().Find(TitleStandIn::kName), nullptr);
  OpenWelcome();
  foundation::PanelController::Instance().Close(TitleStandIn::kName);
  Advance(ContactPanel::kShowDelaySeconds + 0.1);
  EXPECT_EQ(Panel(), nullptr);
}

TEST_F(ContactPanelTest, ALinkEntryOpensItsAddressOnlyThroughTheGate) {
  ContactTables();
  BootAndStart();
  foundation::PanelController::Instance().Open(ContactPanel::kName);
  Frames(1);
  ASSERT_NE(Entry(0), nullptr);
  Entry(0)->Find("urlNameText")->Get<platform::ui::Button>()->Click();
  Frames(1);
  // The tap alone must open no address; the fake opener records one only after the gate's question
  // is answered.
  EXPECT_TRUE(opened.empty());
  ASSERT_TRUE(GateOpen());
  AnswerRight();
  EXPECT_EQ(opened, std::vector<std::string>{"https://studio.example/"});
}

TEST_F(ContactPanelTest, ACopyEntryCopiesItsTextWithoutLineBreaksAndSaysSo) {
  for (bool withCopyText : {true, false}) {
    ContactTables(withCopyText);
    BootAndStart();
    foundation::PanelController::Instance().Open(ContactPanel::kName);
    Frames(1);
    platform::Node* mail = Entry(1);
    ASSERT_NE(mail, nullptr);
    // The line break in Mail's linkName makes it two lines tall, so its text sits at a different
    // height from the one-line Web entry.
    EXPECT_EQ(mail->Find("urlNameText")->rect().anchoredPosition().y, outreach::ContactItem::kTwoLinesY);
    EXPECT_EQ(Entry(0)->Find("urlNameText")->rect().anchoredPosition().y, outreach::ContactItem::kOneLineY);
    mail->Find("urlNameText")->Get<platform::ui::Button>()->Click();
    Frames(2);
    EXPECT_EQ(platform::GetClipboardText(), "hello@studio.example");
    EXPECT_FALSE(GateOpen());
    // Without id 9090 in the language's own table, the toast reads "Copied", the text that
    // LanguageRows holds under id 11035.
    EXPECT_EQ(TextOf("Toast", "Text"), withCopyText ? "Copied!" : "Copied") << withCopyText;
  }
}

}  // namespace

namespace {

TEST_F(ContactPanelTest, AHiddenWelcomeTakesNoTapsAndWaitsForOtherWindowsToClose) {
  ContactTables();
  content.GameLayout("ParentalGatePanel");
  BootAndStart();
  OpenWelcome();
  ASSERT_NE(Panel(), nullptr);
  EXPECT_FALSE(Panel()->IsRaycastTarget()) << "the title beneath must still react";

  // Another window is open when the 3 s are up: the welcome waits for it.
  foundation::ports::Links::Get().Open("https://studio.example/");
  Frames(1);
  ASSERT_TRUE(GateOpen());
  Advance(ContactPanel::kShowDelaySeconds + 1);
  EXPECT_FALSE(Panel()->shown());
  Press(outreach::ParentalGatePanel::kName, "Close");
  // The welcome looks again at intervals while another window is open, so it appears up to one
  // interval after the gate closes, not at once.
  Advance(ContactPanel::kRecheckSeconds);
  Frames(1);
  EXPECT_TRUE(Panel()->shown());
  EXPECT_TRUE(Panel()->IsRaycastTarget());
}

}  // namespace
