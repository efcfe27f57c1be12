/*
 * Fixes how the saved values map onto the store: the defaults of an empty store, the stored form
 * of flags, which values stay cached, which setters broadcast, and how lists and counters build
 * their keys. Most tests write on one side, through a GameData setter or straight into the store,
 * and check the other. Since GameData keeps values it has read, a test that wants a stored value
 * seen has to write it before the first read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/events/EventCenter.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/tables/CommonData.h"
#include "foundation/tables/TableManager.h"
#include "foundation/store/StoreFixture.h"

namespace {

using foundation::EventCenter;
using foundation::EventType;
using foundation::GameData;

class GameDataTest : public foundation::testing_support::StoreFixture {
 protected:
  // Looked up through the singleton on each call, so no reference is held across a reset.
  GameData& data() { return foundation::PlayerProgress::Instance().GameData(); }
};

TEST_F(GameDataTest, AFreshInstallReadsTheDefaults) {
  EXPECT_EQ(data().WishGold(), 0);
  EXPECT_EQ(data().WishFreeNum(), 2);
  EXPECT_EQ(data().TurnFreeNum(), 6);
  EXPECT_EQ(data().TurnSum(), 20);
  EXPECT_EQ(data().BodySaveSum(), 0);
  EXPECT_EQ(data().RoomPos(), 0);
  EXPECT_EQ(data().TaskUnclaimedSum(), 0);
  EXPECT_EQ(data().WishAdsNum(), 0);
  EXPECT_EQ(data().WishFreeDayNum(), 0);
  EXPECT_EQ(data().TurnRateSum(), 0);
  EXPECT_EQ(data().SuitUnlockNum(), 0);
  EXPECT_TRUE(data().MusicSwitch());
  EXPECT_TRUE(data().IsFirstDiceGame());
  EXPECT_TRUE(data().IsFirstGame());
  EXPECT_TRUE(data().IsFirstTurnGame());
  EXPECT_FALSE(data().Saved());
  EXPECT_FALSE(data().IsGetTodayCollect());
  // Only the text properties write their defaults.
  EXPECT_EQ(data().TurnTimer(), "2021/1/11 16:30:00");
  EXPECT_EQ(store().GetString("TurnTimer"), "2021/1/11 16:30:00");
  // With nothing stored, the default is the present moment in binary form. The comparison holds
  // because the clock stands still between the two calls.
  EXPECT_EQ(data().LastTime(), std::to_string(foundation::ToBinary(foundation::Now())));
  EXPECT_EQ(store().GetString("LastTime"), data().LastTime());
  // Reading a number or a flag leaves no key behind, so HasKey still tells an untouched value from
  // a stored one.
  EXPECT_FALSE(store().HasKey("WishGold"));
  EXPECT_FALSE(store().HasKey("MusicSwitch"));
}

TEST_F(GameDataTest, BooleansUseTheirStoredForms) {
  // Pairs each key with its setter, since the two do not always match: "FirstGame" belongs to the
  // dice game's flag and "FirstPlayGame" to SetIsFirstGame. Five flags are stored upside down,
  // with 0 for true; "IsTodayCollect" stores 1 for true.
  struct Case {
    const char* key;
    void (GameData::*set)(bool);
    int storedForTrue;
  };
  const Case cases[] = {
      {"MusicSwitch", &GameData::SetMusicSwitch, 0},   {"Saved", &GameData::SetSaved, 0},
      {"FirstGame", &GameData::SetIsFirstDiceGame, 0}, {"FirstPlayGame", &GameData::SetIsFirstGame, 0},
      {"FirstTurnGame", &GameData::SetIsFirstTurnGame, 0}, {"IsTodayCollect", &GameData::SetIsGetTodayCollect, 1},
  };
  for (const Case& c : cases) {
    (data().*c.set)(true);
    // The fallback of -1 is neither stored form, so a setter that wrote nothing fails here.
    EXPECT_EQ(store().GetInt(c.key, -1), c.storedForTrue) << c.key;
    (data().*c.set)(false);
    EXPECT_EQ(store().GetInt(c.key, -1), 1 - c.storedForTrue) << c.key;
  }
}

TEST_F(GameDataTest, StoredValuesAreReadBack) {
  // All values are stored before the first getter runs, or the cached defaults would be returned
  // instead. The free turns are kept under "TurnAdsNum", so the 3 comes back from TurnFreeNum().
  store().SetInt("WishGold", 150);
  store().SetInt("MusicSwitch", 1);
  store().SetInt("Saved", 0);
  store().SetInt("FirstPlayGame", 1);
  store().SetInt("IsTodayCollect", 1);
  store().SetInt("TurnAdsNum", 3);
  store().SetString("TurnTimer", "2024/4/25 0:05:00");
  EXPECT_EQ(data().WishGold(), 150);
  EXPECT_FALSE(data().MusicSwitch());
  EXPECT_TRUE(data().Saved());
  EXPECT_FALSE(data().IsFirstGame());
  EXPECT_TRUE(data().IsGetTodayCollect());
  EXPECT_EQ(data().TurnFreeNum(), 3);
  EXPECT_EQ(data().TurnTimer(), "2024/4/25 0:05:00");
}

TEST_F(GameDataTest, CachedValuesIgnoreLaterDirectStoreWrites) {
  // This read caches the default 0, which is why the 99 written later is not seen.
  EXPECT_EQ(data().WishGold(), 0);
  data().SetMusicSwitch(false);
  EXPECT_FALSE(data().Saved());
  store().SetInt("WishGold", 99);
  // A stored 0 means true for both flags. The music flag was set to false and keeps that, while
  // `Saved`, false so far, looks again and turns true.
  store().SetInt("MusicSwitch", 0);
  store().SetInt("Saved", 0);
  EXPECT_EQ(data().WishGold(), 0);
  EXPECT_FALSE(data().MusicSwitch());  // once false, never read again
  EXPECT_TRUE(data().Saved());         // a false once-true flag reads the store again
}

TEST_F(GameDataTest, RoomPosAndTaskUnclaimedSumStoreZeroFrom300) {
  std::vector<int> tasks;
  struct Listener {
    std::vector<int>* seen;
    void OnTask(int value) { seen->push_back(value); }
  } listener{&tasks};
  EventCenter::AddListener(EventType::Task, &listener, &Listener::OnTask);
  // The three values sit around the boundary: 299 is kept, while 300 and 301 both become 0.
  for (int value : {299, 300, 301}) {
    data().SetRoomPos(value);
    data().SetTaskUnclaimedSum(value);
    int expected = value >= 300 ? 0 : value;
    EXPECT_EQ(store().GetInt("RoomPos", -1), expected);
    EXPECT_EQ(store().GetInt("TaskUnclaimedSum", -1), expected);
    EXPECT_EQ(data().RoomPos(), expected);
    EXPECT_EQ(data().TaskUnclaimedSum(), expected);
  }
  EventCenter::RemoveListener(EventType::Task, &listener, &Listener::OnTask);
  // One broadcast per round, carrying the value after the reset: listeners get 0 for 300, not 300.
  EXPECT_EQ(tasks, (std::vector<int>{299, 0, 0}));
}

// Turns the three kinds of payload into text, so that one list keeps the order across different
// events.
struct Recorder {
  std::vector<std::string> seen;
  void OnBool(bool v) { seen.push_back(v ? "true" : "false"); }
  void OnInt(int v) { seen.push_back(std::to_string(v)); }
  void OnText(const std::string& v) { seen.push_back(v); }
};

TEST_F(GameDataTest, WatchedSettersBroadcastTheNewValue) {
  Recorder r;
  const EventType intEvents[] = {EventType::GoldChange, EventType::TurnFreeNum, EventType::RateNum,
                                 EventType::WishFreeDayNum, EventType::WishAdsNum};
  for (EventType e : intEvents) EventCenter::AddListener(e, &r, &Recorder::OnInt);
  EventCenter::AddListener(EventType::Music, &r, &Recorder::OnBool);
  EventCenter::AddListener(EventType::TurnTimer, &r, &Recorder::OnText);

  data().SetMusicSwitch(false);
  data().SetWishGold(120);
  data().SetTurnFreeNum(5);
  data().SetTurnSum(19);
  data().SetWishFreeDayNum(1);
  data().SetWishAdsNum(2);
  data().SetTurnTimer("2024/4/25 0:09:59");
  data().SetWishFreeNum(7);  // not watched

  // Removed with the same event, object and method they were added with, while the recorder is
  // still alive.
  for (EventType e : intEvents) EventCenter::RemoveListener(e, &r, &Recorder::OnInt);
  EventCenter::RemoveListener(EventType::Music, &r, &Recorder::OnBool);
  EventCenter::RemoveListener(EventType::TurnTimer, &r, &Recorder::OnText);
  // Broadcasts arrive in the order of the setter calls, so moving a call above means moving its
  // entry here.
  EXPECT_EQ(r.seen, (std::vector<std::string>{"false", "120", "5", "19", "1", "2", "2024/4/25 0:09:59"}));
  // The event carried false, but the store holds the inverted form, 1.
  EXPECT_EQ(store().GetInt("MusicSwitch", -1), 1);
  EXPECT_EQ(store().GetInt("TurnAdsNum", -1), 5);
}

TEST_F(GameDataTest, MaxTurnRateSumDefaultsToTheGlobalTable) {
  // Answers for the "global" table alone and has nothing for other names. The parameter is the
  // text "4" and comes back as the number 4.
  foundation::TableManager::Instance().SetSource([](std::string_view name) -> std::optional<std::string> {
    if (name != "global") return std::nullopt;
    return "[\n{\"stringID\":\"wheelsuitadd\",\"param1\":\"4\"}\n]";
  });
  // Has to come after SetSource and before the first read of the maximum, which takes its default
  // from this table.
  foundation::CommonData::Instance().InitCommonTable();
  EXPECT_EQ(data().MaxTurnRateSum(), 4);
  // A default taken from the table is not written to the store; the key appears once the setter is
  // called.
  EXPECT_FALSE(store().HasKey("MaxTurnRateSum"));
  data().SetMaxTurnRateSum(9);
  EXPECT_EQ(store().GetInt("MaxTurnRateSum", -1), 9);
}

TEST_F(GameDataTest, AStoredMaxTurnRateSumNeedsNoTable) {
  // No table is loaded in this test, so the 3 can come from the store alone.
  store().SetInt("MaxTurnRateSum", 3);
  EXPECT_EQ(data().MaxTurnRateSum(), 3);
}

TEST_F(GameDataTest, ListsAppendAndCollectWordClears) {
  // Lists keep duplicates: adding 5 twice gives {5, 5}.
  data().SetADSDressSuit(5);
  data().SetADSDressSuit(5);
  data().SetWishItem(101);
  data().SetCollectWord(3, false);
  data().SetCollectWord(4, false);
  EXPECT_EQ(data().GetADSDressSuit(), (std::vector<int>{5, 5}));
  EXPECT_EQ(store().GetString("UnlockWishItem"), "101");
  EXPECT_EQ(data().GetCollectWord(), (std::vector<int>{3, 4}));
  // With true the whole list is removed, key included, and the 9 is not added; with false the word
  // is appended.
  data().SetCollectWord(9, true);
  EXPECT_FALSE(store().HasKey("CollectWord"));
  data().SetSigninItem(1);
  data().SetTaskItem(2);
  data().SetRoomTypeItem(3);
  // Each of the three keys holds a single number, so joining them checks all three at once.
  EXPECT_EQ(store().GetString("SigninItem") + store().GetString("TaskItem") + store().GetString("RoomTypeItem"), "123");
}

TEST_F(GameDataTest, KeyedCountersAndTheDailyReset) {
  // The argument is part of the key, not an amount: each call adds one under "BookAdsID12".
  data().SetBookSuit(12);
  data().SetBookSuit(12);
  EXPECT_EQ(store().GetInt("BookAdsID12", -1), 2);

  data().SetCollectItem(2, false);
  data().SetCollectItem(2, false);
  EXPECT_EQ(data().GetCollectItem(2), 2);
  data().SetCollectItem(4, 7);
  data().SetCollectState(2, 1);
  data().SetCollectWord(5, false);
  data().SetIsGetTodayCollect(true);
  // The argument is an upper bound that is not itself reset: items 0 to 6 are the range, so
  // "CollectData6" is written as 0 and "CollectData7" never appears. The word list and today's
  // flag are cleared along with it.
  data().ResetCollectItem(7);
  EXPECT_EQ(data().GetCollectItem(2), 0);
  EXPECT_EQ(data().GetCollectItem(4), 0);
  EXPECT_EQ(data().GetCollectState(2), 0);
  EXPECT_EQ(store().GetInt("CollectData6", -1), 0);
  EXPECT_EQ(store().GetInt("CollectState6", -1), 0);
  EXPECT_FALSE(store().HasKey("CollectData7"));
  EXPECT_FALSE(store().HasKey("CollectWord"));
  EXPECT_FALSE(data().IsGetTodayCollect());

  data().SetCollectItem(3, false);
  // True sets the counter back to zero, where false adds one.
  data().SetCollectItem(3, true);
  EXPECT_EQ(data().GetCollectItem(3), 0);
}

TEST_F(GameDataTest, DiceRewardCountsAreKeyedByTodaysDate) {
  // One minute before midnight, so the next pin crosses into a new day. The key joins the date at
  // 0:00:00 with the award type's name.
  PinNow({2024, 3, 7, 23, 59, 0});
  data().SetDiceReardSum(foundation::DiceAwardType::Gold, 2);
  // The amount is added to the day's count, 2 + 3 = 5, and does not replace it.
  data().SetDiceReardSum(foundation::DiceAwardType::Gold, 3);
  EXPECT_EQ(data().GetDiceReardSum(foundation::DiceAwardType::Gold), 5);
  EXPECT_EQ(store().GetInt("DiceRewardDayNum2024/3/7 0:00:00Gold", -1), 5);
  EXPECT_EQ(data().GetDiceReardSum(foundation::DiceAwardType::GoldMore), 0);

  // Nothing is reset at midnight: the new date forms a new key that reads as 0, and the old day's
  // key stays in the store.
  PinNow({2024, 3, 8, 0, 0, 1});
  EXPECT_EQ(data().GetDiceReardSum(foundation::DiceAwardType::Gold), 0);
  EXPECT_TRUE(store().HasKey("DiceRewardDayNum2024/3/7 0:00:00Gold"));
}

}  // namespace
