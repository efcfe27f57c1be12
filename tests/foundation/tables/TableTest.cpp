/*
 * Checks the Table container that holds the loaded rows: lookup by key through an index, iteration
 * in the order of adding, and refusal of duplicate keys. The tests fill it far enough to make the
 * index grow, then clear and refill it, since these are the moments when an index could lose touch
 * with its rows.
 */
#include "foundation/tables/Table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using foundation::Table;

// Key sets that crowd a small index: a stride of a power of two, negative
// and extreme keys, and enough rows to grow it several times over.
TEST(TableTest, EveryKeyIsFoundAfterTheIndexGrows) {
  struct Case {
    const char* name;
    std::vector<int> keys;
  };
  std::vector<Case> cases = {{"stride 1024", {}}, {"consecutive", {}}, {"edges", {INT32_MIN, -1, 0, 1, INT32_MAX}}};
  // Multiples of 1024 have their ten lowest bits all zero, so an index that used those bits
  // directly would send every key to one place.
  for (int i = 0; i < 3000; ++i) cases[0].keys.push_back(i * 1024);
  for (int i = 0; i < 3000; ++i) cases[1].keys.push_back(20100 + i);
  for (const Case& c : cases) {
    Table<int, int> table;
    for (std::size_t i = 0; i < c.keys.size(); ++i) ASSERT_TRUE(table.Add(c.keys[i], int(i))) << c.name;
    ASSERT_EQ(table.size(), c.keys.size()) << c.name;
    // Lookups start after the last Add, so rows added early are checked after every growth of the
    // index.
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
      const int* found = table.Find(c.keys[i]);
      ASSERT_NE(found, nullptr) << c.name << " " << c.keys[i];
      EXPECT_EQ(*found, int(i)) << c.name;
    }
    // The key after the last one was not added. For INT32_MAX adding 1 would overflow, so 2 is
    // used, which is not among the edge keys.
    EXPECT_FALSE(table.Contains(c.keys.back() == INT32_MAX ? 2 : c.keys.back() + 1)) << c.name;
  }
}

TEST(TableTest, ADuplicateIsRefusedAndTheOrderIsTheOrderOfAdding) {
  Table<std::string, int> table;
  EXPECT_TRUE(table.Add("b", 1));
  EXPECT_TRUE(table.Add("a", 2));
  EXPECT_FALSE(table.Add("b", 3));
  EXPECT_EQ(table.At("b"), 1);
  std::vector<std::string> order;
  for (const auto& [key, value] : table) order.push_back(key);
  EXPECT_EQ(order, (std::vector<std::string>{"b", "a"}));
}

TEST(TableTest, AnEmptyOrClearedTableFindsNothingAndTakesRowsAgain) {
  Table<int, int> table;
  EXPECT_EQ(table.Find(0), nullptr);
  // Reserving makes room but adds no row, so key 0 must still be missing.
  table.Reserve(40);
  EXPECT_EQ(table.Find(0), nullptr);
  ASSERT_TRUE(table.Add(7, 70));
  table.Clear();
  EXPECT_TRUE(table.empty());
  EXPECT_FALSE(table.Contains(7));
  // The key from before Clear is used again on purpose: an index entry left behind would make Add
  // refuse it as a duplicate.
  EXPECT_TRUE(table.Add(7, 71));
  EXPECT_EQ(table.At(7), 71);
}

}  // namespace
