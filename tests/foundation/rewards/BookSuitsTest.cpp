/*
 * Checks who owns a book's suit and what granting one changes. SetUp fills the shared tables with
 * one book for each way of earning a suit, and the tests then write progress into the store and
 * ask IsBookSuitOwned. Which mark counts depends on the tables a book is listed in, so the ids
 * there and in the tests have to agree. GrantBookSuit is checked through its return value, the
 * progress it leaves and the event it sends.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/events/EventCenter.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/rewards/BookSuits.h"
#include "foundation/store/StoreFixture.h"
#include "foundation/tables/CommonData.h"

namespace {

using foundation::CommonData;
using foundation::PlayerProgress;

// Book 1 sign-in, 2 task, 3 wish, 4 advert (two adverts), 5 starter (no
// advert), 6 advert listed by the container 7.
class BookSuitsTest : public foundation::testing_support::StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    CommonData& data = CommonData::Instance();
    for (auto [id, adverts, kind] : {std::tuple{1, 0, foundation::SuitType::Suit}, {2, 0, foundation::SuitType::Suit},
                                     {3, 0, foundation::SuitType::Suit}, {4, 2, foundation::SuitType::Suit},
                                     {5, 0, foundation::SuitType::Suit}, {6, 9, foundation::SuitType::Suit},
                                     {7, 0, foundation::SuitType::Dress}}) {
      foundation::BookJsonObject book;
      book.ID = id;
      // Book 6 asks for nine adverts and none are ever counted for it, so it can be owned through
      // its container alone.
      book.AdvUnlockNum = adverts;
      book.isSuit = kind;
      data.BookTable.Add(id, book);
    }
    AddGlobal("signsuit", "1");
    AddGlobal("tasksuit", "2");
    // An empty row is enough: being listed under id 3 is what makes the book a wish suit.
    data.WishSuitTable.Add(3, {});
    foundation::SuitJsonObject container;
    container.ID = 7;
    container.group.suitId = {6};
    data.SuitTable.Add(7, container);
  }

  // The key goes in twice, as the table's index and as the row's own stringID. Values are text, as
  // in the real rows' param1.
  static void AddGlobal(const char* key, const char* value) {
    foundation::GlobalJsonObject entry;
    entry.stringID = key;
    entry.param1 = value;
    CommonData::Instance().GlobalTable.Add(key, entry);
  }
};

TEST_F(BookSuitsTest, EachKindIsOwnedByItsOwnMark) {
  struct Case {
    int book;
    const char* key;
    int below;  // stored value that is not enough
    int enough;
  };
  // Each pair sits right at the threshold: 6 and 7 sign-in days, 3 and 4 tasks, an unlock mark of
  // 0 and 1, and 1 and 2 adverts, the 2 coming from the book's own AdvUnlockNum.
  const Case cases[] = {
      {1, "SigninDay", 6, 7},
      {2, "TaskGetSum", 3, 4},
      {3, "WishSuitIsUnlock3", 0, 1},
      {4, "BookAdsID4", 1, 2},
  };
  for (const Case& c : cases) {
    store().SetInt(c.key, c.below);
    EXPECT_FALSE(foundation::IsBookSuitOwned(c.book)) << c.key;
    store().SetInt(c.key, c.enough);
    EXPECT_TRUE(foundation::IsBookSuitOwned(c.book)) << c.key;
  }
  EXPECT_TRUE(foundation::IsBookSuitOwned(5)) << "no advert needed";
  EXPECT_TRUE(foundation::IsBookSuitOwned(6)) << "listed by a container";
}

TEST_F(BookSuitsTest, TheAdvertListOwnsOnlyAdvertSuits) {
  // A sign-in suit in "ShopADSSuit" is still the sign-in's to give.
  store().SetString("ShopADSSuit", "1,4");
  EXPECT_FALSE(foundation::IsBookSuitOwned(1));
  // No adverts are counted for book 4 in this test, so the list alone makes it owned.
  EXPECT_TRUE(foundation::IsBookSuitOwned(4));
}

TEST_F(BookSuitsTest, AGrantIsCountedOnce) {
  int broadcasts = 0;
  auto count = [&] { ++broadcasts; };
  // AddListener takes an object and a method, so the lambda is wrapped in a small struct.
  struct Counter {
    std::function<void()> f;
    void On() { f(); }
  } counter{count};
  foundation::EventCenter::AddListener(foundation::EventType::RewardsChanged, &counter, &Counter::On);
  auto& progress = PlayerProgress::Instance().GameData();
  EXPECT_TRUE(foundation::GrantBookSuit(4));
  // The suit is already owned, so the second grant returns false and leaves everything alone: one
  // list entry, one unlock and one broadcast in all.
  EXPECT_FALSE(foundation::GrantBookSuit(4));
  foundation::EventCenter::RemoveListener(foundation::EventType::RewardsChanged, &counter, &Counter::On);
  EXPECT_EQ(progress.GetADSDressSuit(), std::vector<int>{4});
  EXPECT_EQ(progress.SuitUnlockNum(), 1);
  EXPECT_EQ(broadcasts, 1);
  EXPECT_TRUE(foundation::IsBookSuitOwned(4));
}

}  // namespace
