#pragma once
// The record fields of every table the game reads, with the JSON type each
// field must have, so a misspelt member or a text where a number belongs is
// caught here instead of silently reading as 0 in the game.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace pipeline {

enum class FieldKind { Int, Short, Bool, Float, String, IntArray, Group };

struct FieldSpec {
  std::string_view name;
  FieldKind kind;
  std::vector<int> allowed = {};  // enumeration values; empty = any value of the kind
  bool languageId = false;   // an id of the language tables (0 = none)
};

struct TableSpec {
  std::string_view table;
  bool keyedByText = false;  // keyed by `stringID` instead of `ID`
  std::vector<FieldSpec> fields;

  const FieldSpec* Field(std::string_view name) const;
};

class TableSchema {
 public:
  // The schema of a table the game reads by name; null for other tables.
  static const TableSpec* Find(std::string_view table);
  // Every language table (named by "default_language") has this spec.
  static const TableSpec& Language();
  // The reasons one record does not fit its spec, one per bad member.
  static std::vector<std::string> Check(const TableSpec& spec, const nlohmann::json& record);
};

}  // namespace pipeline
