#pragma once
// A loaded configuration table: records looked up by key and walked in the
// order of the table's lines, which several screens rely on. Keys are unique;
// a second record with a key already present is refused. The index is one
// flat array of row numbers probed in turn: a load makes no allocation per
// row, as a node-based map would.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Error.h"

namespace foundation {

template <typename K, typename T>
class Table {
 public:
  using Row = std::pair<const K, T>;

  // False (and nothing changes) when the key is already present.
  bool Add(K key, T record) {
    if (slots_.size() < 2 * (rows_.size() + 1)) Rehash(2 * (rows_.size() + 1));
    const std::size_t slot = SlotOf(key);
    if (slots_[slot] != kEmpty) return false;
    slots_[slot] = static_cast<std::uint32_t>(rows_.size());
    rows_.emplace_back(std::move(key), std::move(record));
    return true;
  }

  // Room for this many more rows, so a load does not grow the table row by row.
  void Reserve(std::size_t more) {
    rows_.reserve(rows_.size() + more);
    Rehash(2 * (rows_.size() + more));
  }

  const T* Find(const K& key) const {
    if (slots_.empty()) return nullptr;
    const std::uint32_t row = slots_[SlotOf(key)];
    return row == kEmpty ? nullptr : &rows_[row].second;
  }
  T* Find(const K& key) { return const_cast<T*>(std::as_const(*this).Find(key)); }

  // A row the code relies on; its absence is a content error.
  const T& At(const K& key) const {
    if (const T* record = Find(key)) return *record;
    throw platform::Error("No table row with key " + KeyText(key));
  }
  T& At(const K& key) { return const_cast<T&>(std::as_const(*this).At(key)); }
  const T& operator[](const K& key) const { return At(key); }
  T& operator[](const K& key) { return At(key); }

  bool Contains(const K& key) const { return Find(key) != nullptr; }
  std::size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  void Clear() {
    rows_.clear();
    slots_.clear();
  }

  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }
  auto begin() { return rows_.begin(); }
  auto end() { return rows_.end(); }

 private:
  static std::string KeyText(const K& key) {
    if constexpr (std::is_arithmetic_v<K>) {
      return std::to_string(key);
    } else {
      return "\"" + std::string(key) + "\"";
    }
  }

  static constexpr std::uint32_t kEmpty = UINT32_MAX;

  // The slot that holds `key`'s row, or the empty one where it would go. The
  // hash is spread over the slots, so keys a power of two apart do not pile up.
  std::size_t SlotOf(const K& key) const {
    const std::uint64_t hash = static_cast<std::uint64_t>(std::hash<K>{}(key)) * 0x9E3779B97F4A7C15ull;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = static_cast<std::size_t>(hash >> 32) & mask;; slot = (slot + 1) & mask) {
      const std::uint32_t row = slots_[slot];
      if (row == kEmpty || rows_[row].first == key) return slot;
    }
  }

  // At least `wanted` slots (a power of two), so they stay at most half full.
  void Rehash(std::size_t wanted) {
    std::size_t size = 16;
    while (size < wanted) size *= 2;
    if (size <= slots_.size()) return;
    slots_.assign(size, kEmpty);
    for (std::size_t row = 0; row < rows_.size(); ++row) slots_[SlotOf(rows_[row].first)] = static_cast<std::uint32_t>(row);
  }

  std::vector<Row> rows_;
  std::vector<std::uint32_t> slots_;
};

}  // namespace foundation
