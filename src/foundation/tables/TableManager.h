#pragma once
// Turns configuration tables into maps keyed by the records' ID (or
// stringID). Table texts come from a source function (the asset loader's
// table bundle in the game, plain strings in tests). A missing table, a bad
// line or a duplicate key is logged with the table's name and the line, and
// the load goes on without it.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/core/SingleTon.h"
#include "foundation/tables/Table.h"
#include "foundation/tables/TableReader.h"

namespace foundation {

class TableManager : public SingleTon<TableManager> {
 public:
  // The text of the table asset with this name, or nothing when it is missing.
  // Spare capacity past the text (see platform::Bundle::kTextSpare) spares
  // the reader a copy of it.
  using Source = std::function<std::optional<std::string>(std::string_view name)>;

  void SetSource(Source source) { source_ = std::move(source); }

  // Tables keyed by int use the records' ID, tables keyed by text their stringID.
  template <typename K, typename T>
  void LoadTable(std::string_view name, Table<K, T>& addTable) {
    if (auto text = Fetch(name)) ReadTable(name, *text, addTable, text->capacity() - text->size());
  }

  // Adds every good record line of `text` to `addTable`; the first record of
  // a key wins. `spare` bytes past the text may be read (see TableReader).
  template <typename K, typename T>
    requires std::is_same_v<K, int> || std::is_same_v<K, std::string>
  static void ReadTable(std::string_view name, std::string_view text, Table<K, T>& addTable,
                        std::size_t spare = 0) {
    TableReader reader(name, text, spare);
    addTable.Reserve(reader.recordLines());
    while (reader.NextLine()) {
      T record;
      if (!reader.Read(T::Info(), &record)) continue;
      K key;
      if constexpr (std::is_same_v<K, int>) {
        key = record.ID;
      } else {
        key = record.stringID;
      }
      if (!addTable.Add(key, std::move(record))) reader.Reject("duplicate key " + KeyText(key));
    }
  }

 private:
  std::optional<std::string> Fetch(std::string_view name) const;
  static std::string KeyText(int key) { return std::to_string(key); }
  static std::string KeyText(const std::string& key) { return "\"" + key + "\""; }

  Source source_;
};

}  // namespace foundation
