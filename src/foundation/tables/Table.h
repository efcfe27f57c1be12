#pragma once
// A loaded configuration table: records looked up by key and walked in the
// order of the table's lines, which several screens rely on. Keys are unique;
// a second record with a key already present is refused.
#include <string>
#include <type_traits>
#include <unordered_map>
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
    if (!index_.try_emplace(key, rows_.size()).second) return false;
    rows_.emplace_back(std::move(key), std::move(record));
    return true;
  }

  // Room for this many more rows, so a load does not grow the table row by row.
  void Reserve(std::size_t more) {
    rows_.reserve(rows_.size() + more);
    index_.reserve(index_.size() + more);
  }

  const T* Find(const K& key) const {
    auto found = index_.find(key);
    return found == index_.end() ? nullptr : &rows_[found->second].second;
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

  bool Contains(const K& key) const { return index_.contains(key); }
  std::size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  void Clear() {
    rows_.clear();
    index_.clear();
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

  std::vector<Row> rows_;
  std::unordered_map<K, std::size_t> index_;
};

}  // namespace foundation
