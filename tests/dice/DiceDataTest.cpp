/*
 * Checks how a dress item is drawn by weight and paid for with energy: the range asked of the
 * random source, what a successful draw writes, and when a draw must refuse. The tests load weight
 * rows through Weights, set energy and the won list, and put a lambda in place of the random
 * source where the outcome has to be fixed. A draw changes energy and the won list, which later
 * draws read, so loops that draw repeatedly restore both before the next round.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "dice/DiceData.h"
#include "foundation/events/EventCenter.h"
#include "foundation/progress/DiceGameData.h"
#include "foundation/store/StoreFixture.h"
#include "foundation/tables/TableManager.h"

namespace {

using dice::DiceData;
using foundation::DiceGameData;

// Both singletons outlive a single test, so they are reset before and after it, between the base
// fixture's own set-up and tear-down.
class DiceDataTest : public foundation::testing_support::StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    DiceData::Reset();
    DiceGameData::Reset();
  }
  void TearDown() override {
    DiceData::Reset();
    DiceGameData::Reset();
    StoreFixture::TearDown();
  }
  // The table is cleared first so that no row of an earlier case can take part when a test loads
  // rows again.
  static void Weights(std::string_view rows) {
    DiceData::Instance().RandomDressTable.Clear();
    foundation::TableManager::ReadTable("proportion_dressup", rows, DiceData::Instance().RandomDressTable);
  }
  // Runs one draw for every slot the random source can pick and counts the items.
  std::map<int, int> DrawEverySlot(int slots) {
    std::map<int, int> wins;
    // The lambda ignores the range it is given, so the slots argument must equal the total weight
    // still to be won. Energy 10 pays for exactly one box, and the won list is deleted because the
    // item recorded in the round before would otherwise lose its slots.
    for (int slot = 1; slot <= slots; ++slot) {
      DiceGameData::Instance().SetEnergy(10);
      store().DeleteKey("DiceRandomDress");
      DiceData::Instance().SetRandom([slot](int, int) { return slot; });
      // A refused draw adds nothing, so the counts then sum to less than the number of slots.
      if (auto id = DiceData::Instance().RandomDress()) ++wins[*id];
    }
    return wins;
  }
};

// Weights 1 and 3 make four slots, a quarter of them for 20207 and three quarters for 21107.
constexpr std::string_view kTwoItems =
    "[\n{\"ID\":20207,\"BigEquipTypeID\":2,\"prop_dressup\":1},\n{\"ID\":21107,\"BigEquipTypeID\":11,\"prop_dressup\":3}\n]";

TEST_F(DiceDataTest, AnItemComesAsOftenAsItsWeightSays) {
  Weights(kTwoItems);
  std::vector<std::pair<int, int>> ranges;
  DiceData::Instance().SetRandom([&](int min, int max) {
    ranges.emplace_back(min, max);
    return min;
  });
  DiceGameData::Instance().SetEnergy(10);
  ASSERT_TRUE(DiceData::Instance().RandomDress());
  EXPECT_EQ(ranges, (std::vector<std::pair<int, int>>{{1, 5}})) << "one slot per weight point, max-exclusive";

  EXPECT_EQ(DrawEverySlot(4), (std::map<int, int>{{20207, 1}, {21107, 3}}));
}

TEST_F(DiceDataTest, ADrawRecordsTheItemTakesOneBoxAndSkipsWonItems) {
  Weights(kTwoItems);
  DiceGameData::Instance().SetEnergy(25);
  // With 21107 already won only weight 1 is left, so the range shrinks from 1..5 to 1..2 and max -
  // 1 is slot 1.
  foundation::PrefsData::Instance().SetList("DiceRandomDress", 21107);
  std::vector<std::pair<int, int>> ranges;
  DiceData::Instance().SetRandom([&](int min, int max) {
    ranges.emplace_back(min, max);
    return max - 1;
  });
  EXPECT_EQ(DiceData::Instance().RandomDress(), 20207);
  EXPECT_EQ(ranges, (std::vector<std::pair<int, int>>{{1, 2}})) << "the won item has no slots";
  // One box costs 10: 25 - 10 = 15, in memory and in the store alike.
  EXPECT_EQ(DiceGameData::Instance().Energy(), 15);
  EXPECT_EQ(store().GetInt("Energy"), 15);
  EXPECT_EQ(DiceData::Instance().GetDiceRandomDress(), (std::vector<int>{21107, 20207}));
  EXPECT_TRUE(DiceData::Instance().RandomDressPool.empty());
}

TEST_F(DiceDataTest, ADrawWithNothingToGiveFailsAndTakesNothing) {
  struct Case {
    const char* what;
    std::string_view table;
    std::vector<int> won;
  };
  // The large weight still fits a 32-bit int, yet the draw must give nothing for it.
  const Case cases[] = {
      {"every item won", kTwoItems, {20207, 21107}},
      {"no table", "[\n]", {}},
      {"only zero and negative weights",
       "[\n{\"ID\":20207,\"BigEquipTypeID\":2,\"prop_dressup\":0},\n{\"ID\":21107,\"BigEquipTypeID\":11,\"prop_dressup\":-2}\n]",
       {}},
      {"a weight far too large", "[\n{\"ID\":20207,\"BigEquipTypeID\":2,\"prop_dressup\":2000000000}\n]", {}},
  };
  for (const Case& c : cases) {
    Weights(c.table);
    store().DeleteKey("DiceRandomDress");
    for (int id : c.won) foundation::PrefsData::Instance().SetList("DiceRandomDress", id);
    // Energy for two boxes rules out a lack of energy as the cause of the refusal.
    DiceGameData::Instance().SetEnergy(20);
    bool asked = false;
    DiceData::Instance().SetRandom([&](int min, int) {
      asked = true;
      return min;
    });
    EXPECT_FALSE(DiceData::Instance().RandomDress()) << c.what;
    // The refusal has to come before the random source is used, since there is no slot to choose.
    EXPECT_FALSE(asked) << c.what;
    EXPECT_EQ(DiceGameData::Instance().Energy(), 20) << c.what;
    EXPECT_EQ(DiceData::Instance().GetDiceRandomDress(), c.won) << c.what;
    EXPECT_TRUE(DiceData::Instance().RandomDressPool.empty()) << c.what;
  }
}

TEST_F(DiceDataTest, ADamagedWonListStopsTheDrawInsteadOfGivingAnItemTwice) {
  Weights(kTwoItems);
  // One unreadable entry spoils the whole list: going on with 20207 alone could give out an item
  // that the lost entry named. The stored text must also stay as it was.
  store().SetString("DiceRandomDress", "20207,x");
  DiceGameData::Instance().SetEnergy(20);
  EXPECT_FALSE(DiceData::Instance().RandomDress());
  EXPECT_EQ(DiceGameData::Instance().Energy(), 20);
  EXPECT_EQ(store().GetString("DiceRandomDress"), "20207,x");
  bool logged = false;
  for (const std::string& line : logs) logged = logged || line.find("DiceRandomDress is damaged") != std::string::npos;
  EXPECT_TRUE(logged);
}

}  // namespace

namespace {

// The odds shown are the odds played: for every value the random source can
// give, the draws land on each item as often as its chance says.
TEST_F(DiceDataTest, TheShownOddsMatchTheDrawOverEveryRandomValue) {
  Weights(
      "[\n{\"ID\":20207,\"BigEquipTypeID\":2,\"prop_dressup\":1},\n{\"ID\":21107,\"BigEquipTypeID\":11,\"prop_dressup\":3},"
      "\n{\"ID\":21108,\"BigEquipTypeID\":11,\"prop_dressup\":4}\n]");
  foundation::PrefsData::Instance().SetList("DiceRandomDress", 21108);
  const std::vector<std::pair<int, double>> odds = DiceData::Instance().RandomDressOdds();
  EXPECT_TRUE(DiceData::Instance().RandomDressPool.empty());
  ASSERT_EQ(odds.size(), 2u) << "a won item is not shown";
  // The sum of the weights not yet won, 1 + 3, so the chances are 0.25 and 0.75.
  const int slots = 4;
  std::map<int, int> wins;
  for (int slot = 1; slot <= slots; ++slot) {
    // Restores the list to the one won item; deleting it would bring the weight of 21108 back and
    // make eight slots.
    store().SetString("DiceRandomDress", "21108");
    DiceGameData::Instance().SetEnergy(10);
    DiceData::Instance().SetRandom([slot](int, int) { return slot; });
    if (auto id = DiceData::Instance().RandomDress()) ++wins[*id];
  }
  // An id that was not drawn reads as 0 from the map and so fails against its shown chance.
  for (const auto& [id, chance] : odds) EXPECT_DOUBLE_EQ(chance, static_cast<double>(wins[id]) / slots) << id;

  store().SetString("DiceRandomDress", "20207,21107,21108");
  EXPECT_TRUE(DiceData::Instance().RandomDressOdds().empty());
}

}  // namespace
