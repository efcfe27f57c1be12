/*
 * Turns line-based JSON texts into contact entries and text maps, and picks the entries to show.
 * Both parsers hand a lambda to ForEachRecord, which splits, trims and parses the lines; an
 * exception the lambda throws, from WholeField or the JSON library, costs only that line.
 * ContactLanguageFor yields country numbers of the kind ShownEntries filters by.
 */
#include "outreach/ContactData.h"

#include <climits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "platform/core/JsonNumber.h"
#include "platform/core/Log.h"

namespace outreach {

namespace {

// Calls read(line number, object) for every data line.
template <class Read>
void ForEachRecord(std::string_view text, std::string_view file, Read read) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    std::string_view line = lines[i];
    while (!line.empty() && (line.back() == '\r' || line.back() == ',' || line.back() == ' ')) line.remove_suffix(1);
    if (line.empty()) continue;
    // With exceptions off, bad JSON comes back as a discarded value, which the check below turns
    // into the same logged error.
    nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
    try {
      if (record.is_discarded() || !record.is_object()) throw std::runtime_error("not a JSON object");
      // The callback gets the index, 1 for the first data line, while the log counts from the
      // text's first line and says 2 for it.
      read(int(i), record);
    } catch (const std::exception& e) {
      platform::Log::Error(std::string(file) + " line " + std::to_string(i + 1) + ": " + e.what());
    }
  }
}

// A whole number field (the fallback when absent); checked before it is
// converted, as a number out of range would be undefined.
int WholeField(const nlohmann::json& record, const char* key, std::optional<int> fallback = std::nullopt) {
  const auto found = record.find(key);
  // The fallback covers only a missing key; a present value that is not a whole int throws even
  // then.
  if (found == record.end() && fallback) return *fallback;
  if (found == record.end()) throw std::runtime_error(std::string("no \"") + key + "\"");
  if (auto n = platform::WholeNumberIn(*found, INT_MIN, INT_MAX)) return *n;
  throw std::runtime_error(std::string("\"") + key + "\" is not a whole number");
}

}  // namespace

ContactLanguage ContactLanguageFor(platform::SystemLanguage language) {
  using platform::SystemLanguage;
  if (language == SystemLanguage::ChineseSimplified || language == SystemLanguage::Chinese)
    return {"language_Chinese", 1};
  if (language == SystemLanguage::ChineseTraditional) return {"language_ChineseTraditional", 3};
  return {"language_English", 2};
}

std::vector<ContactData> ParseContactData(std::string_view text, std::string_view file) {
  std::vector<ContactData> entries;
  ForEachRecord(text, file, [&entries](int line, const nlohmann::json& r) {
    ContactData d;
    d.line = line;
    d.locaGame = WholeField(r, "locaGame", 0);
    d.icon = r.value("icon", "");
    d.socialname = r.value("socialname", "");
    d.linkName = r.value("linkName", "");
    d.formLink = r.value("formLink", false);
    d.arriveLink = r.value("arriveLink", "");
    d.country = WholeField(r, "country", 2);
    // Reached only when every field was read, so a throw leaves no half-filled entry.
    entries.push_back(std::move(d));
  });
  return entries;
}

std::map<int, std::string> ParseContactTexts(std::string_view text, std::string_view file) {
  std::map<int, std::string> texts;
  ForEachRecord(text, file, [&texts](int, const nlohmann::json& r) {
    // The right side is evaluated first, so a record without "text" throws before an empty entry
    // is made; a repeated ID keeps the later text.
    texts[WholeField(r, "ID")] = r.at("text").get<std::string>();
  });
  return texts;
}

// Copies the matches, so the result stays valid after `all` is gone.
std::vector<ContactData> ShownEntries(const std::vector<ContactData>& all, GameName game, int country) {
  std::vector<ContactData> shown;
  for (const ContactData& d : all) {
    if (d.country != country) continue;
    if (d.locaGame != 0 && d.locaGame != int(game)) continue;
    if (d.formLink && d.arriveLink.empty()) continue;
    shown.push_back(d);
  }
  return shown;
}

}  // namespace outreach
