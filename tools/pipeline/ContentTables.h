#pragma once
// Every table of a content folder, parsed and checked line by line: the
// line format, the fields of the known tables, and unique keys. The tables
// "default_language" names are read as language tables.
#include <map>
#include <string>
#include <vector>

#include "pipeline/ContentSources.h"
#include "pipeline/Diagnostics.h"
#include "pipeline/TableFile.h"
#include "pipeline/TableSchema.h"

namespace pipeline {

struct LoadedTable {
  std::string name;
  std::string file;               // as shown in messages
  const TableSpec* spec = nullptr;  // null for tables the game does not read by name
  std::vector<TableRecord> records;
  std::map<long long, const TableRecord*> byId;      // first record of each `ID`
  std::map<std::string, const TableRecord*> byName;  // first record of each `stringID`
};

class ContentTables {
 public:
  static ContentTables Load(const ContentSources& sources, Diagnostics& out);

  const LoadedTable* Find(const std::string& name) const;
  // The record of `table` with key `id`, or null (also when the table is missing).
  const nlohmann::json* Record(const std::string& table, long long id) const;
  // Names of the language tables, each once, in "default_language" order.
  const std::vector<std::string>& languageTables() const { return languageTables_; }

 private:
  std::map<std::string, LoadedTable> tables_;
  std::vector<std::string> languageTables_;
};

// A member as an integer: 0 when absent, as the game's reader defaults it.
long long IntField(const nlohmann::json& record, const char* name);
std::string TextField(const nlohmann::json& record, const char* name);
// The ids of a record's `group.suitId`.
std::vector<long long> GroupIds(const nlohmann::json& record);

}  // namespace pipeline
