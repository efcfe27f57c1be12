/*
 * Loads in passes that build on each other: parse every table, collect the language tables that
 * "default_language" names, then check each record and index it by key. The last pass needs the
 * finished language list to pick the right schema. The indexes point into each table's own
 * `records`, so these must not grow or be reordered afterwards; moving the tables keeps the
 * pointers good, while a copy would still point at the original's records.
 */
#include "pipeline/ContentTables.h"

#include <algorithm>

namespace pipeline {

// A value of another type counts as absent: 3.5 and "7" both give 0.
long long IntField(const nlohmann::json& record, const char* name) {
  auto it = record.find(name);
  return it != record.end() && it->is_number_integer() ? it->get<long long>() : 0;
}

std::string TextField(const nlohmann::json& record, const char* name) {
  auto it = record.find(name);
  return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Takes {"group": {"suitId": [3, "x", 5]}} to 3, 5. A missing or misshapen level gives an empty
// list, not an error.
std::vector<long long> GroupIds(const nlohmann::json& record) {
  std::vector<long long> ids;
  auto group = record.find("group");
  if (group == record.end() || !group->is_object()) return ids;
  auto list = group->find("suitId");
  if (list == group->end() || !list->is_array()) return ids;
  for (const nlohmann::json& id : *list)
    if (id.is_number_integer()) ids.push_back(id.get<long long>());
  return ids;
}

namespace {

// The tables the game loads; a missing one stops start-up or its screen.
const char* const kRequiredTables[] = {"deploy_dressup", "global",      "filepath",           "roomfilepath",
                                       "total_color",    "deploy_shopsuit", "deploy_book",     "signin",
                                       "default_language", "wish",      "wishrewards",        "task",
                                       "deploy_room",    "sieve_map",   "proportion_dressup", "tasklist",
                                       "infanta",        "draw"};

}  // namespace

ContentTables ContentTables::Load(const ContentSources& sources, Diagnostics& out) {
  ContentTables t;
  // Only reported; loading goes on with the tables that are there.
  for (const char* name : kRequiredTables)
    if (!sources.tables.count(name))
      out.Add(sources.Display(std::string("tables/") + name + ".json"), 1, "missing table (the game loads it)");

  auto parse = [&](const std::string& name, const std::filesystem::path& path) {
    LoadedTable table;
    table.name = name;
    table.file = sources.Display("tables/" + name + ".json");
    try {
      // If this throws, the table is still stored below with no records, so Find returns it and
      // later lookups in it come back empty.
      table.records = TableFile::Parse(ReadFile(path), table.file, out).records();
    } catch (const std::exception& e) {
      out.Add(table.file, 1, e.what());
    }
    t.tables_[name] = std::move(table);
  };
  for (const auto& [name, path] : sources.tables) parse(name, path);

  if (const LoadedTable* languages = t.Find("default_language")) {
    for (const TableRecord& r : languages->records) {
      const std::string name = TextField(r.value, "jsonName");
      if (name.empty()) continue;
      // A name must belong to a table file to count as a language, and a name listed twice is kept
      // once, at its first place.
      if (!sources.tables.count(name))
        out.Add(languages->file, r.line, "language table '" + name + "' does not exist (tables/" + name + ".json)");
      else if (std::find(t.languageTables_.begin(), t.languageTables_.end(), name) == t.languageTables_.end())
        t.languageTables_.push_back(name);
    }
  }

  for (auto& [name, table] : t.tables_) {
    const bool language = std::find(t.languageTables_.begin(), t.languageTables_.end(), name) != t.languageTables_.end();
    // Being named as a language table wins over any schema registered under the table's own name.
    table.spec = language ? &TableSchema::Language() : TableSchema::Find(name);
    for (const TableRecord& r : table.records) {
      if (table.spec)
        for (const std::string& reason : TableSchema::Check(*table.spec, r.value)) out.Add(table.file, r.line, reason);
      if (table.spec && table.spec->keyedByText) {
        const std::string key = TextField(r.value, "stringID");
        // emplace leaves the first record in place, so lookups by name give that one and each
        // repeat is reported at its own line.
        auto [it, fresh] = table.byName.emplace(key, &r);
        if (!fresh)
          out.Add(table.file, r.line, "duplicate stringID '" + key + "' (first on line " + std::to_string(it->second->line) + ")");
      } else {
        const long long key = IntField(r.value, "ID");
        auto [it, fresh] = table.byId.emplace(key, &r);
        if (!fresh)
          out.Add(table.file, r.line, "duplicate ID " + std::to_string(key) + " (first on line " + std::to_string(it->second->line) + ")");
      }
    }
  }
  return t;
}

// The pointer is good for as long as this object lives and is not changed.
const LoadedTable* ContentTables::Find(const std::string& name) const {
  auto it = tables_.find(name);
  return it == tables_.end() ? nullptr : &it->second;
}

// Tables keyed by `stringID` have nothing in `byId`, so they give null for every id.
const nlohmann::json* ContentTables::Record(const std::string& table, long long id) const {
  const LoadedTable* t = Find(table);
  if (!t) return nullptr;
  auto it = t->byId.find(id);
  return it == t->byId.end() ? nullptr : &it->second->value;
}

}  // namespace pipeline
