/*
 * Turns the JSON text tables of a packed bundle into the plain structs the sheets are planned
 * from. LoadCatalog reads a table through Records and takes its fields through Int, Bool and Str,
 * which answer a missing or mistyped field with 0, false or an empty string. A missing required
 * table fails the whole load, while a bad line or colour costs just that row. The lookups scan in
 * table order and hand out pointers into the catalog's own vectors, so those vectors must not
 * change while such a pointer is in use.
 */
#include "contactsheet/Catalog.h"

#include <charconv>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/bundle/Bundle.h"

namespace contactsheet {

namespace {

using nlohmann::json;

// The records of a table text: one JSON object a line between the bracket
// lines; a line that does not parse is reported and skipped.
std::optional<std::vector<json>> Records(const platform::Bundle& tables, const std::string& name) {
  // Nothing is returned only when the table is missing; a table without records gives an empty
  // vector.
  std::optional<std::string> text = tables.ReadText(name);
  if (!text) {
    std::cerr << "contact_sheet: no table " << name << " in " << tables.path() << '\n';
    return std::nullopt;
  }
  std::vector<json> out;
  std::istringstream lines(*text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    // Counted before anything is skipped, so the number reported matches the line in the table
    // text.
    ++number;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == ',')) line.pop_back();
    // The trim has to come first: a record line ends in a comma, which would make it invalid JSON
    // on its own.
    if (line.empty() || line == "[" || line == "]") continue;
    // The last argument turns exceptions off. A failed parse gives a discarded value, which is not
    // an object, so the check below catches it together with valid JSON such as a bare 5.
    json record = json::parse(line, nullptr, false);
    if (!record.is_object()) {
      std::cerr << "contact_sheet: " << name << ": line " << number << ": not a record\n";
      continue;
    }
    out.push_back(std::move(record));
  }
  return out;
}

// Accepts a number or a string of digits: "12" gives 12, and so does "12px", as reading stops at
// the first other character. On text such as "abc" from_chars leaves value at 0.
int Int(const json& record, const char* key) {
  auto it = record.find(key);
  if (it == record.end()) return 0;
  if (it->is_number()) return it->get<int>();
  if (it->is_string()) {
    int value = 0;
    const std::string& s = it->get_ref<const std::string&>();
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
  }
  return 0;
}

// Just a JSON true counts; 1 or "true" gives false.
bool Bool(const json& record, const char* key) {
  auto it = record.find(key);
  return it != record.end() && it->is_boolean() && it->get<bool>();
}

std::string Str(const json& record, const char* key) {
  auto it = record.find(key);
  return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::vector<Category> Categories(const std::vector<json>& records) {
  std::vector<Category> out;
  for (const json& r : records) out.push_back({Int(r, "ID"), Str(r, "stringID"), Int(r, "DeleteID")});
  return out;
}

}  // namespace

const DressItem* Catalog::FindDress(int id) const {
  for (const DressItem& item : dress)
    if (item.id == id) return &item;
  return nullptr;
}

const ColorRow* Catalog::FindColor(int id) const {
  for (const ColorRow& row : colors)
    if (row.id == id) return &row;
  return nullptr;
}

std::vector<const ColorRow*> Catalog::ColorsOfType(int type) const {
  std::vector<const ColorRow*> out;
  for (const ColorRow& row : colors)
    if (row.type == type) out.push_back(&row);
  return out;
}

std::optional<platform::Color> ParseHex(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6) return std::nullopt;
  unsigned value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + 6, value, 16);
  // from_chars stops at the first character that is not a hex digit, so "12G456" reads 12 without
  // an error and is caught by the end check.
  if (error != std::errc() || end != text.data() + 6) return std::nullopt;
  // "FF8000" gives 1, 128 / 255 or about 0.502, and 0.
  return platform::Color{((value >> 16) & 255) / 255.f, ((value >> 8) & 255) / 255.f, (value & 255) / 255.f, 1};
}

std::optional<Catalog> LoadCatalog(const platform::Bundle& tables) {
  auto dress = Records(tables, "deploy_dressup");
  auto filepath = Records(tables, "filepath");
  auto room = Records(tables, "deploy_room");
  auto roomfilepath = Records(tables, "roomfilepath");
  auto colors = Records(tables, "total_color");
  // Checked after the five reads, so one run reports every missing table and not just the first.
  if (!dress || !filepath || !room || !roomfilepath || !colors) return std::nullopt;

  Catalog catalog;
  for (const json& r : *dress)
    catalog.dress.push_back({Int(r, "ID"), Int(r, "BigEquipTypeID"), Int(r, "SmallEquipType"), Int(r, "layerIndex01"),
                             Bool(r, "isUnlock"), Int(r, "colorId")});
  catalog.dressCategories = Categories(*filepath);
  for (const json& r : *room) catalog.room.push_back({Int(r, "ID"), Int(r, "categoryId")});
  catalog.roomCategories = Categories(*roomfilepath);
  for (const json& r : *colors) {
    auto color = ParseHex(Str(r, "colorLabel"));
    if (!color) {
      std::cerr << "contact_sheet: total_color " << Int(r, "ID") << ": bad colorLabel\n";
      continue;
    }
    catalog.colors.push_back({Int(r, "ID"), Int(r, "type"), *color});
  }
  // The global table is optional here: the slot of held items has a default.
  if (tables.ReadText("global")) {
    // Needs no check of its own, because Records gives nothing only when ReadText does, and that
    // has just succeeded.
    const auto global = Records(tables, "global");
    for (const json& r : *global)
      if (Str(r, "stringID") == "handSmall" && Int(r, "param1") > 0) catalog.handSlot = Int(r, "param1");
  }
  return catalog;
}

}  // namespace contactsheet
