/*
 * Looks up a fixed set of keys in the "global" table, parses each one's param1 text and keeps the
 * results by key. Check does all the parsing and reporting once; Int, List and Line only read the
 * maps it filled. A key that is missing or does not parse has no entry in the value maps, so later
 * checks can skip it without reporting it twice.
 */
#include "pipeline/GlobalKeys.h"

#include <charconv>
#include <limits>

namespace pipeline {
namespace {

// Digits with an optional leading minus, within int; nothing else.
std::optional<long long> ParseInt(std::string_view s) {
  long long v = 0;
  // from_chars stops at the first character that does not fit, so comparing the end pointer
  // rejects "12a" and "12 ". The value is read as long long and then held to the int range, which
  // turns away 2147483648.
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || v < std::numeric_limits<int>::min() ||
      v > std::numeric_limits<int>::max())
    return std::nullopt;
  return v;
}

// Cuts at each '#' and parses the pieces: "3#14" gives "3", then "14" from index 2, and returns
// {3, 14}. One bad piece fails the whole list, and an empty piece is bad, so "", "3#" and "3##5"
// all fail.
std::optional<std::vector<long long>> ParseList(std::string_view s) {
  std::vector<long long> ids;
  size_t start = 0;
  while (true) {
    size_t end = s.find('#', start);
    std::optional<long long> id = ParseInt(s.substr(start, end == std::string_view::npos ? end : end - start));
    if (!id) return std::nullopt;
    ids.push_back(*id);
    if (end == std::string_view::npos) return ids;
    start = end + 1;
  }
}

}  // namespace

const std::vector<std::string>& GlobalKeys::IntKeys() {
  static const std::vector<std::string> keys = {
      "BGsmallID",      "BGbigId",      "frontHairSmall", "backHairSmall", "DefaultBodyID",
      "handSmall",      "DefaultBGID",  "signsuit",       "tasksuit",      "wheelsuitbasis",
      "wheelsuitadd",   "wheelsuitmax", "wishcostcoin",   "seniorwishcommon"};
  return keys;
}

// The six fixed list keys come first, then the reward keys; with 5 boxes that makes 6 + 7 + 5 = 18
// keys.
std::vector<std::string> GlobalKeys::ListKeys(size_t taskBoxes) {
  std::vector<std::string> keys = {"diceawards",    "turntablereward", "wishweek1suit", "wishweek2suit",
                                   "collectiontask", "skyfallgiftbox"};
  for (std::string& key : RewardKeys(taskBoxes)) keys.push_back(std::move(key));
  return keys;
}

std::vector<std::string> GlobalKeys::RewardKeys(size_t taskBoxes) {
  std::vector<std::string> keys;
  for (int day = 1; day <= 7; ++day) keys.push_back(std::to_string(day) + "day");
  for (size_t box = 1; box <= taskBoxes; ++box) keys.push_back("task" + std::to_string(box));
  return keys;
}

GlobalKeys GlobalKeys::Check(const ContentTables& tables, size_t taskBoxes, Diagnostics& out) {
  GlobalKeys g;
  const LoadedTable* global = tables.Find("global");
  if (!global) return g;  // reported as a missing table
  g.file_ = global->file;
  g.taskBoxes_ = taskBoxes;
  // Fetches a key's param1 text and notes the record's line before the text is parsed, so that
  // messages about a bad value can point at it. An empty result means the missing key has been
  // reported already.
  auto param = [&](const std::string& key) -> std::optional<std::string> {
    auto it = global->byName.find(key);
    if (it == global->byName.end()) {
      out.Add(g.file_, 1, "missing global key '" + key + "'");
      return std::nullopt;
    }
    g.lines_[key] = it->second->line;
    return TextField(it->second->value, "param1");
  };
  for (const std::string& key : IntKeys()) {
    std::optional<std::string> text = param(key);
    if (!text) continue;
    if (std::optional<long long> v = ParseInt(*text))
      g.ints_[key] = *v;
    else
      out.Add(g.file_, g.lines_[key], "global '" + key + "': param1 \"" + *text + "\" is not an integer");
  }
  for (const std::string& key : ListKeys(taskBoxes)) {
    std::optional<std::string> text = param(key);
    if (!text) continue;
    if (std::optional<std::vector<long long>> v = ParseList(*text))
      g.lists_[key] = std::move(*v);
    else
      out.Add(g.file_, g.lines_[key], "global '" + key + "': param1 \"" + *text + "\" is not integers joined by '#'");
  }
  // A reward the bar has no box for could never be claimed; the game counts
  // boxes by these entries, so the two must agree.
  if (auto extra = global->byName.find("task" + std::to_string(taskBoxes + 1)); extra != global->byName.end())
    out.Add(g.file_, extra->second->line,
            "global '" + extra->first + "': the task bar (layouts/TaskPanel.json BG/SliderBG/Slider) has only " +
                std::to_string(taskBoxes) + " boxes");
  // The test is skipped when the key is missing or not an integer, since the loop above has
  // reported that.
  if (auto chance = g.Int("seniorwishcommon"); chance && (*chance < 0 || *chance > 100))
    out.Add(g.file_, g.Line("seniorwishcommon"), "global 'seniorwishcommon' is a percentage, 0..100");
  return g;
}

// An empty result stands for a missing key as well as for unparsable text.
std::optional<long long> GlobalKeys::Int(const std::string& key) const {
  auto it = ints_.find(key);
  return it == ints_.end() ? std::nullopt : std::optional<long long>(it->second);
}

std::vector<long long> GlobalKeys::List(const std::string& key) const {
  auto it = lists_.find(key);
  return it == lists_.end() ? std::vector<long long>() : it->second;
}

int GlobalKeys::Line(const std::string& key) const {
  auto it = lines_.find(key);
  return it == lines_.end() ? 1 : it->second;
}

}  // namespace pipeline
