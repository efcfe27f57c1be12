/*
 * Drives the book of suits by taps, watched adverts and advanced time, then checks the lists,
 * windows, progress and stored keys that result. A test usually seeds the store, calls Start,
 * opens the book and switches to the not-owned view before it taps a cell there. Several tests
 * also open the real dress-up screen, because the book and the wardrobe must agree on which items
 * are owned and worn. Time moves only through Advance, so each wait is chosen to fall before or
 * after a particular animation or delayed window.
 */
#include <gtest/gtest.h>

#include <string>

#include "BookWorld.h"
#include "collection/BookCells.h"
#include "collection/BookGroupItem.h"
#include "dressup/DressItemMgr.h"
#include "dressup/DressRole.h"
#include "foundation/panels/DressOpenType.h"
#include "foundation/store/PrefsData.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace collection::testing_support {
namespace {

using foundation::PrefsData;

// Adds queries over the scene and the wardrobe's cells to the shared book fixture.
class BookPanelTest : public BookWorld {
 protected:
  // Asks for activity in the whole hierarchy, so a node under a hidden parent counts as hidden. A
  // missing node also gives false, so an EXPECT_FALSE on a path does not prove that the node
  // exists.
  bool Active(std::string_view path) {
    platform::Node* node = Node(path);
    return node && node->activeInHierarchy();
  }
  // The not-owned view, as its tab does.
  void ShowToCollect() { Tap(Node("BG/HeadDis")); }
  // Tells whether the cell is on view now, which depends on the chosen view and theme as well as
  // on the cell itself.
  bool CellShown(int bookId) { return Cell(bookId) && Cell(bookId)->activeInHierarchy(); }
  // Searches each slot of each category, so a test can ask about an item without knowing where it
  // is worn.
  bool Worn(int id) const {
    for (const auto& [category, slots] : dressup::DressData::Instance().DressThumbItemDict)
      for (const auto& [slot, cell] : slots)
        if (cell->id() == id) return true;
    return false;
  }
  // Opens the real dress-up screen and waits out its loading panel.
  void OpenDressUp(foundation::PanelArgs args) {
    Panels().Open(dressup::DressPanel::kName, std::move(args));
    Advance(1.2);
    // A fatal assertion leaves only this helper, not the test that called it, so the calling test
    // still runs on after a failure here.
    ASSERT_TRUE(Live(dressup::DressPanel::kName));
  }
};

// Checks both sides of each threshold: 101 is still to collect at "SigninDay" 6 and owned at 7.
TEST_F(BookPanelTest, EachKindIsOwnedByItsOwnMark) {
  struct Case {
    int book;
    const char* key;  // "" for the advert list
    int below, enough;
  };
  // Suit 104 has no counter of its own here: it is owned once its id stands in "ShopADSSuit", so
  // its two numbers are unused.
  const Case cases[] = {
      {101, "SigninDay", 6, 7},
      {102, "TaskGetSum", 3, 4},
      {103, "WishSuitIsUnlock103", 0, 1},
      {105, "BookAdsID105", 0, 1},
      {104, "", 0, 0},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.book);
    // The store is changed only while the book is closed, so each opening has to work out
    // ownership afresh from the marks.
    if (*c.key) store().SetInt(c.key, c.below);
    OpenBook();
    EXPECT_TRUE(InToCollectList(c.book));
    EXPECT_TRUE(Cell(c.book)->Find("ToBuy")->activeSelf());
    CloseBook();
    if (*c.key)
      store().SetInt(c.key, c.enough);
    else
      store().SetString("ShopADSSuit", "104");
    OpenBook();
    EXPECT_TRUE(InOwnedList(c.book));
    EXPECT_FALSE(Cell(c.book)->Find("ToBuy")->activeSelf());
    EXPECT_TRUE(Cell(c.book)->Find("OneDress")->activeSelf());
    CloseBook();
  }
  OpenBook();
  EXPECT_TRUE(InOwnedList(106)) << "a starter suit is owned without adverts";
  EXPECT_FALSE(Cell(901)) << "containers are not suits of the book";
  EXPECT_FALSE(Cell(902));
}

// Suits 101 and 104 show a count taken from the seeded values, 3 of 7 and 1 of 3, while the task
// and wish suits show a plain caption.
TEST_F(BookPanelTest, ProgressLinesAndButtonsFollowTheKind) {
  store().SetInt("SigninDay", 3);
  store().SetInt("BookAdsID104", 1);
  Start();
  OpenBook();
  EXPECT_EQ(CellText(101, "ToBuy/AdsText"), "Signed 3/7");
  EXPECT_EQ(CellText(102, "ToBuy/AdsText"), "Tasks");
  EXPECT_EQ(CellText(103, "ToBuy/AdsText"), "Wishes");
  EXPECT_EQ(CellText(104, "ToBuy/AdsText"), "Videos 1/3");
  ShowToCollect();
  for (auto [book, screen] : {std::pair{101, kSignin}, {102, kTask}, {103, kWish}}) {
    TapCell(book, "ToBuy");
    EXPECT_EQ(Opens(screen), 1) << screen;
  }
  // None of the three screen buttons may have asked for an advert, so the single request counted
  // next belongs to suit 104.
  EXPECT_TRUE(ads.rewarded.empty());
  TapCell(104, "ToBuy");
  EXPECT_EQ(ads.rewarded.size(), 1u) << "an advert suit asks for an advert";
}

// Suit 104 takes three adverts. The first two pay 100 gold each, and the third gives the suit with
// no gold.
TEST_F(BookPanelTest, AdvertsGiveGoldUntilTheLastUnlocksTheSuit) {
  Start();
  OpenBook();
  ShowToCollect();
  const int gold = Progress().WishGold();
  // Counts the adverts still to watch. With 2 left the gold is up by 100 * (3 - 2) = 100, and with
  // 1 left by 200.
  for (int left : {2, 1}) {
    TapCell(104, "ToBuy");
    WatchAdvert();
    EXPECT_EQ(Progress().WishGold(), gold + 100 * (3 - left)) << "gold is given at once";
    // Checked before time moves: the reward window count is still 0 in the first round and 1 in
    // the second, and rises by one after the wait.
    EXPECT_EQ(Opens(kBookReward), 2 - left) << "the window waits";
    Advance(0.25);
    ASSERT_EQ(Opens(kBookReward), 3 - left);
    const foundation::RewardInfo* reward = LastReward(kBookReward);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->des, std::to_string(left) + " more");
    EXPECT_EQ(reward->info, "X100");
    EXPECT_EQ(reward->adsText, "book");
    EXPECT_EQ(CellText(104, "ToBuy/AdsText"), "Videos " + std::to_string(3 - left) + "/3");
    EXPECT_FALSE(InOwnedList(104));
  }
  // The mark stays at 1 after two adverts, so it does not count them. "TaskNO5" must be absent
  // here because it appears only with the unlock below.
  EXPECT_EQ(PrefsData::Instance().GetInt("TaskNO4", 0), 1);
  EXPECT_FALSE(PrefsData::Instance().HasKey("TaskNO5"));

  TapCell(104, "ToBuy");
  WatchAdvert();
  EXPECT_EQ(Progress().WishGold(), gold + 200) << "the last advert gives the suit, not gold";
  EXPECT_TRUE(InOwnedList(104));
  EXPECT_EQ(Progress().GetADSDressSuit(), std::vector<int>{104});
  EXPECT_EQ(Progress().SuitUnlockNum(), 1);
  EXPECT_EQ(PrefsData::Instance().GetInt("TaskNO5", 0), 1);
  Advance(0.25);
  ASSERT_EQ(Opens(kSuitReward), 1);
  EXPECT_EQ(LastReward(kSuitReward)->adsText, "rwd_wardrobe");
  EXPECT_FALSE(LastReward(kSuitReward)->isShowAds);
  EXPECT_EQ(LastReward(kSuitReward)->showImage.name, "104");

  // The same completion reported again changes nothing.
  TapCell(104, "OneDress");
  // The callback is queued by hand, as the "ToBuy" button is hidden on an owned suit and cannot
  // ask for another advert.
  ads.rewarded.push_back([] { BookItem::AdvertWatched(104); });
  WatchAdvert();
  Advance(0.5);
  EXPECT_EQ(Progress().SuitUnlockNum(), 1);
  // The advert count stays at three instead of rising to four.
  EXPECT_EQ(Progress().GetBookSuit(104), 3);
  EXPECT_EQ(Opens(kSuitReward), 1);
}

TEST_F(BookPanelTest, AGrantSurvivesTheBookClosing) {
  // Two adverts are already counted, so the one watched below is the last and must unlock the
  // suit.
  store().SetInt("BookAdsID104", 2);
  Start();
  OpenBook();
  ShowToCollect();
  TapCell(104, "ToBuy");
  // The player closes the book before the advert reports back.
  Close(BookPanel::kName);
  // Long enough for the close to begin but not to end, so the advert reports back while the book
  // is still shrinking. The next wait lets the book go and the reward window open.
  Advance(0.1);
  WatchAdvert();
  Advance(0.3);
  EXPECT_FALSE(Live(BookPanel::kName));
  EXPECT_EQ(Progress().GetBookSuit(104), 3);
  EXPECT_EQ(Progress().GetADSDressSuit(), std::vector<int>{104});
  EXPECT_EQ(Progress().SuitUnlockNum(), 1);
  EXPECT_EQ(Opens(kSuitReward), 1);
  OpenBook();
  EXPECT_TRUE(InOwnedList(104)) << "the next opening shows it owned";
}

// Each tab is a pair of nodes, one for selected and one for unselected, so a switch must swap both
// pairs as well as the two scroll views.
TEST_F(BookPanelTest, TheViewTabsSwitchViewsAndATipShowsWhileNoAdvertSuitIsOwned) {
  store().SetInt("SigninDay", 7);
  Start();
  OpenBook();
  // Opens on the owned view; the sign-in and starter suits are owned, yet
  // no suit came from adverts.
  EXPECT_TRUE(Active("BG/Already"));
  EXPECT_TRUE(Active("BG/HeadDis"));
  EXPECT_FALSE(Active("BG/Head"));
  EXPECT_FALSE(Active("BG/SuitPanel/Scroll View"));
  EXPECT_TRUE(Active("BG/SuitPanel/Scroll ViewAlready/tip"));
  EXPECT_EQ(Node("BG/SuitPanel/Scroll ViewAlready/tip/body/tip")->Get<platform::ui::Text>()->text(), "Tip");

  Tap(Node("BG/HeadDis"));
  EXPECT_TRUE(Active("BG/Head"));
  EXPECT_TRUE(Active("BG/AlreadyDis"));
  EXPECT_TRUE(Active("BG/SuitPanel/Scroll View"));
  EXPECT_FALSE(Active("BG/SuitPanel/Scroll ViewAlready"));
  EXPECT_FALSE(Active("BG/HeadDis"));

  // Suit 105 needs a single advert, so this one makes it the first suit owned through adverts and
  // the tip must go.
  TapCell(105, "ToBuy");
  WatchAdvert();
  Tap(Node("BG/AlreadyDis"));
  EXPECT_TRUE(Active("BG/Already"));
  EXPECT_TRUE(CellShown(105));
  EXPECT_FALSE(Active("BG/SuitPanel/Scroll ViewAlready/tip"));
}

// One bad entry rejects the whole list: even the readable 104 is not taken as owned. The stored
// text must stay as it was, so that opening the book does not overwrite the player's data.
TEST_F(BookPanelTest, ADamagedAdvertListStillOpensTheBook) {
  store().SetString("ShopADSSuit", "104,x");
  Start();
  OpenBook();
  ASSERT_NE(BookOpen(), nullptr);
  EXPECT_TRUE(Logged("Stored \"ShopADSSuit\" holds \"104,x\""));
  EXPECT_FALSE(InOwnedList(104));
  EXPECT_EQ(store().GetString("ShopADSSuit"), "104,x") << "nothing is written back";
}

TEST_F(BookPanelTest, TheTipNeverCoversTheOwnedList) {
  Start();
  OpenBook();
  platform::Node* tip = Node("BG/SuitPanel/Scroll ViewAlready/tip");
  platform::Node* viewport = Node("BG/SuitPanel/Scroll ViewAlready/Viewport");
  ASSERT_TRUE(tip && viewport);
  // World corners put both rectangles in one space, so they can be compared though they have
  // different parents.
  platform::Vec2 a[4], b[4];
  tip->rect().WorldCorners(a);
  viewport->rect().WorldCorners(b);
  // Bottom-left is corner 0, top-right corner 2.
  EXPECT_LE(a[2].y, b[0].y) << "the tip sits below the cells' viewport";
}

TEST_F(BookPanelTest, AThemeShowsOnlyItsSuitsUntilTheBookOpensAgain) {
  Start();
  OpenBook();
  ShowToCollect();
  platform::Node* tab = Node("BG/SuitPanel/GroupBG/2");
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->Find("Text")->Get<platform::ui::Text>()->text(), "Party");
  // Taken before the tap, so that the raise is measured from the tab's own resting place and the
  // later return can be checked against it.
  const platform::Vec2 rest = tab->rect().anchoredPosition();
  Tap(tab);
  for (int book : {104, 105, 107}) EXPECT_TRUE(CellShown(book)) << book;
  for (int book : {101, 102, 103}) EXPECT_FALSE(CellShown(book)) << book;
  EXPECT_EQ(tab->rect().anchoredPosition().y, rest.y + BookGroupItem::kRaise);
  EXPECT_EQ(tab->Get<platform::ui::Image>()->sprite().name, "themeTabSelect");

  // Choosing another theme must lower the first tab, restore its sprite and hide its suits, all
  // without a second tap on it.
  Tap(Node("BG/SuitPanel/GroupBG/3"));
  EXPECT_EQ(tab->rect().anchoredPosition().y, rest.y) << "one tab selected at a time";
  EXPECT_EQ(tab->Get<platform::ui::Image>()->sprite().name, "themeTab");
  EXPECT_FALSE(CellShown(104));

  CloseBook();
  OpenBook();
  // A new opening starts on the owned view, so the test has to switch again. Suits 101 and 104
  // were never shown together under theme 2, so seeing both proves that the filter is gone.
  ShowToCollect();
  for (int book : {101, 104, 105}) EXPECT_TRUE(CellShown(book)) << book;
  EXPECT_EQ(Node("BG/SuitPanel/GroupBG/3")->Get<platform::ui::Image>()->sprite().name, "themeTab");
}

// Compares two separate views of ownership: the number on the book's cell and the cells the
// wardrobe shows for the same items.
TEST_F(BookPanelTest, ThePieceCountIsWhatTheWardrobeShows) {
  // 107: 20201 shown to all, 20303 won on sign-in, 20203 won on the dice
  // board, 20302 not had; 106: 20202 given by the starter container.
  store().SetString("SigninItem", "20303");
  store().SetString("DiceRandomDress", "20203");
  Start();
  OpenBook();
  ShowToCollect();
  EXPECT_EQ(CellText(107, "Count"), "3/4");
  EXPECT_EQ(CellText(106, "Count"), "1/1");
  CloseBook();
  OpenDressUp({foundation::DressOpenType::Create});
  // Reads the cell's own active flag, not the hierarchy's, so an item still counts as shown when
  // its category is not the one on view.
  auto shown = [](int item) {
    dressup::DressItem* cell = dressup::DressData::Instance().Cell(item);
    return cell && cell->transform()->activeSelf();
  };
  // The first three are the pieces counted in 3/4 for suit 107, and 20202 is the one counted in
  // 1/1 for suit 106.
  for (int item : {20201, 20303, 20203, 20202}) EXPECT_TRUE(shown(item)) << item;
  EXPECT_FALSE(shown(20302));

  // Unlocking the suit with the wardrobe open shows its last piece there too.
  store().SetInt("BookAdsID107", 1);
  // The dress-up screen stays open beneath the book, so the unlock has to update wardrobe cells
  // that already exist.
  OpenBook();
  ShowToCollect();
  // With one advert seeded, this one completes the suit, and the piece count goes from 3/4 to 4/4.
  TapCell(107, "ToBuy");
  WatchAdvert();
  EXPECT_TRUE(shown(20302));
  EXPECT_EQ(CellText(107, "Count"), "4/4");
}

TEST_F(BookPanelTest, WearingASuitOnTheOpenDressUpScreenKeepsTheBody) {
  Start();
  OpenDressUp({foundation::DressOpenType::Create});
  // Puts on a body and a piece from outside suit 106 first. Without both, the test could not tell
  // keeping the body from clearing the whole outfit.
  dressup::DressItemMgr::Instance().OnClickDressItem(dressup::DressData::Instance().Cell(kBody));
  dressup::DressItemMgr::Instance().OnClickDressItem(dressup::DressData::Instance().Cell(20301));
  Advance(0.1);
  ASSERT_TRUE(Worn(kBody));
  ASSERT_TRUE(Worn(20301));
  OpenBook();
  TapCell(106, "OneDress");
  Advance(0.3);
  EXPECT_FALSE(Live(BookPanel::kName));
  EXPECT_TRUE(Worn(kBody));
  EXPECT_TRUE(Worn(20202));
  EXPECT_FALSE(Worn(20301)) << "the rest of the outfit is taken off";
}

// A suit changes the doll's hair only when its cover gives a readable colour.
TEST_F(BookPanelTest, WearingASuitGivesTheHairColourOfItsCover) {
  Start();
  OpenDressUp({foundation::DressOpenType::Create});
  dressup::DressRole& doll = *dressup::DressRole::_instance;
  // Starts from a colour that none of the cases expects, so the first one has to show a real
  // change.
  doll.SetHairColorID("5B3A2E");
  struct Case {
    int book;
    const char* hair;
  } cases[] = {{102, "E8B860"}, {101, "E8B860"} /* no colour: keeps hers */, {103, "E8B860"} /* damaged: keeps hers */};
  // The order matters: 102 sets E8B860, and the next two suits must leave that colour in place.
  // The doll is not reset between cases.
  for (const Case& c : cases) {
    doll.CreateByBook(c.book);
    EXPECT_EQ(doll.HairColorID(), c.hair) << c.book;
  }
}

TEST_F(BookPanelTest, WearingASuitFromElsewhereOpensTheDressUpScreenAlone) {
  Start();
  // Opens several screens beneath the book, so that wearing the suit has more than one of them to
  // close.
  for (const char* screen : {kRoom, kDice, kTitle}) Panels().Open(screen);
  OpenBook();
  TapCell(106, "OneDress");
  // Covers the book's closing and then the loading of the dress-up screen, which is opened by the
  // tap and not by the helper.
  Advance(1.5);
  EXPECT_FALSE(Live(BookPanel::kName));
  for (const char* screen : {kRoom, kDice, kTitle}) EXPECT_FALSE(Live(screen)) << screen;
  ASSERT_TRUE(Live(dressup::DressPanel::kName));
  // No body was chosen in this test, so the doll must get the default one along with the suit.
  EXPECT_TRUE(Worn(kDefaultBody));
  EXPECT_TRUE(Worn(20202));
  EXPECT_EQ(Opens(kSignin), 0) << "the suit is not hidden by first-opening windows";
  EXPECT_FALSE(Live(BookPanel::kName));
}

TEST_F(BookPanelTest, OpensGrowingAndClosesShrinkingOnTheClock) {
  Start();
  Panels().Open(BookPanel::kName);
  platform::Node* bg = Node("BG");
  ASSERT_NE(bg, nullptr);
  // The first frame is checked before any time passes: the window starts at 0.3 of its width and
  // 0.1 of its height, and reaches full size within 0.35 seconds.
  EXPECT_FLOAT_EQ(bg->rect().localScale().x, 0.3f);
  EXPECT_FLOAT_EQ(bg->rect().localScale().y, 0.1f);
  Advance(0.35);
  EXPECT_FLOAT_EQ(bg->rect().localScale().x, 1.0f);
  Close(BookPanel::kName);
  Advance(0.1);
  EXPECT_TRUE(Live(BookPanel::kName)) << "still shrinking";
  // The interstitial belongs to the end of the closing: none is counted at 0.1 seconds, and one at
  // 0.25, when the panel is gone.
  EXPECT_EQ(ads.interstitials, 0);
  Advance(0.15);
  EXPECT_FALSE(Live(BookPanel::kName));
  EXPECT_EQ(ads.interstitials, 1);
  // The cell tables and the panel pointer are shared and outlive the window, so they must be
  // cleared, or later code would find cells of a closed book.
  EXPECT_TRUE(BookCells::Instance().BookDict.empty());
  EXPECT_TRUE(BookCells::Instance().BookGroupButtonArr.empty());
  EXPECT_EQ(BookPanel::_instance, nullptr);
}

}  // namespace
}  // namespace collection::testing_support
