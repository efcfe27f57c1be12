// Start-up cost of the common configuration tables: CommonData's load of all
// twelve tables (the game's reader, on simdjson on-demand), against parsing
// the same lines with nlohmann/json's DOM and against a plain simdjson walk. Runs on content/tables/ of the
// source tree when it is there, and on generated tables several times the
// content's size.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/tables/CommonData.h"
#include "foundation/tables/TableManager.h"
#include "platform/bundle/Bundle.h"

namespace {

// ContentTables opens one file per name here, and GeneratedTables fills the same twelve keys. A
// name missing from the map reaches the loader as nullopt from the source in LoadCommonTables.
const char* const kCommonTables[] = {"deploy_dressup", "global", "filepath", "roomfilepath",
                                     "total_color", "deploy_shopsuit", "deploy_book", "signin",
                                     "default_language", "wish", "wishrewards", "task"};

// Puts each record on a line of its own between two bracket lines, the layout ForEachRecordLine
// relies on. Records A and B give "[", "A,", "B", "]"; no records give just the two brackets.
std::string Lines(const std::vector<std::string>& records) {
  std::string text = "[\n";
  for (std::size_t i = 0; i < records.size(); ++i) {
    text += records[i];
    text += i + 1 < records.size() ? ",\n" : "\n";
  }
  return text + "]";
}

// Calls `f` with each record line: every line but the first and the last.
template <typename F>
void ForEachRecordLine(std::string_view text, F f) {
  // The views point into the caller's text, so nothing is copied and the text must outlive the
  // calls to f.
  std::vector<std::string_view> lines;
  while (true) {
    std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    // Must come before remove_prefix: on the last line end is npos, and npos + 1 wraps to 0, so
    // nothing would be removed and the loop would never end.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  while (!lines.empty() && lines.back().find_first_not_of(" \t\r") == std::string_view::npos) lines.pop_back();
  // Blank lines at the end are gone by now, so the last line is the closing bracket. Writing i + 1
  // < size, not i < size - 1, keeps an empty list from wrapping round. A record line still carries
  // its trailing comma, which a caller parsing it alone must strip.
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) f(lines[i]);
}

// Counts lines, not parsed objects, so it is right only while each record keeps to one line.
std::size_t CountRecords(const std::map<std::string, std::string>& tables) {
  std::size_t records = 0;
  for (const auto& [name, text] : tables) ForEachRecordLine(text, [&](std::string_view) { ++records; });
  return records;
}

// Builds a nested object around consecutive ids: Group(100000, 3) gives
// {"suitId":[100000,100001,100002]}.
std::string Group(int first, int count) {
  std::string ids;
  for (int i = 0; i < count; ++i) ids += (i ? "," : "") + std::to_string(first + i);
  return "{\"suitId\":[" + ids + "]}";
}

// Row counts and member sets of the game's tables, with made-up values.
std::map<std::string, std::string> GeneratedTables() {
  std::map<std::string, std::string> tables;
  std::vector<std::string> rows;
  // IDs run from 100000 to 102399. The ids used by signin, wish and the suitId groups below fall
  // inside this range; the highest is 101499, from the 150 groups of ten.
  for (int i = 0; i < 2400; ++i) {
    rows.push_back("{\"ID\":" + std::to_string(100000 + i) + ",\"stringID\":\"item" + std::to_string(i) +
                   "\",\"BigEquipTypeID\":" + std::to_string(1 + i % 18) +
                   ",\"isShowStore\":" + (i % 3 ? "true" : "false") + ",\"SmallEquipType\":" +
                   std::to_string(i % 40) + ",\"layerIndex01\":" + std::to_string(i % 90) +
                   ",\"isNew\":false,\"isUnlock\":true,\"aminType\":" + std::to_string(i % 3) +
                   ",\"tim_Delay\":0.25,\"num_frames\":8,\"tim_frames\":0.1,\"loop_Sum\":-1,\"colorId\":" +
                   std::to_string(i % 12) + "}");
  }
  tables["deploy_dressup"] = Lines(rows);
  // The same vector serves every table, so it is cleared each time; Lines has already copied the
  // rows into the table's text.
  rows.clear();
  for (int i = 0; i < 80; ++i) {
    rows.push_back("{\"ID\":" + std::to_string(i) + ",\"stringID\":\"param" + std::to_string(i) +
                   "\",\"param1\":\"101#102#103#104#105#106\"}");
  }
  tables["global"] = Lines(rows);
  for (const char* name : {"filepath", "roomfilepath"}) {
    rows.clear();
    for (int i = 1; i <= 18; ++i) {
      rows.push_back("{\"ID\":" + std::to_string(i) + ",\"path\":\"item/cat" + std::to_string(i) +
                     "\",\"DeleteID\":" + std::to_string(i * 1000) + ",\"picName\":\"cat" + std::to_string(i) +
                     "\",\"lockTab\":0}");
    }
    tables[name] = Lines(rows);
  }
  rows.clear();
  for (int i = 0; i < 40; ++i) {
    rows.push_back("{\"ID\":" + std::to_string(i) + ",\"type\":" + std::to_string(i % 2) +
                   ",\"colorLabel\":\"FFE0C8\"}");
  }
  tables["total_color"] = Lines(rows);
  rows.clear();
  // Group i starts at 100000 + 10 * i and holds ten ids, so neighbouring groups never overlap:
  // group 0 ends at 100009 and group 1 starts at 100010.
  for (int i = 0; i < 150; ++i) {
    rows.push_back("{\"ID\":" + std::to_string(i) + ",\"namelang\":" + std::to_string(20000 + i) +
                   ",\"isNew\":false,\"group\":" + Group(100000 + i * 10, 10) + "}");
  }
  tables["deploy_shopsuit"] = Lines(rows);
  rows.clear();
  for (int i = 0; i < 150; ++i) {
    rows.push_back("{\"ID\":" + std::to_string(i) + ",\"isSuit\":" + std::to_string(i % 3) +
                   ",\"group\":" + Group(100000 + i * 10, 10) + ",\"AdvUnlockNum\":3,\"istype\":" +
                   std::to_string(i % 6) + "}");
  }
  tables["deploy_book"] = Lines(rows);
  rows.clear();
  for (int i = 0; i < 120; ++i) {
    rows.push_back("{\"ID\":" + std::to_string(100000 + i) + ",\"BigEquipTypeID\":" + std::to_string(1 + i % 18) +
                   "}");
  }
  tables["signin"] = Lines(rows);
  rows.clear();
  for (int i = 1; i <= 44; ++i) {
    rows.push_back("{\"ID\":" + std::to_string(i) + ",\"jsonName\":\"language_" + std::to_string(i) + "\"}");
  }
  tables["default_language"] = Lines(rows);
  rows.clear();
  // The rareList comparison goes through to_string as an int, so it is written as 1 or 0, not true
  // or false: 1 for every fifth row, starting with the first.
  for (int i = 0; i < 400; ++i) {
    rows.push_back("{\"ID\":" + std::to_string(100000 + i) + ",\"BigEquipTypeID\":" + std::to_string(1 + i % 18) +
                   ",\"rareList\":" + std::to_string(i % 5 == 0) + ",\"appearWeek\":" + std::to_string(i % 2) +
                   "}");
  }
  tables["wish"] = Lines(rows);
  rows.clear();
  for (int i = 0; i < 20; ++i) {
    rows.push_back("{\"ID\":" + std::to_string(i) + ",\"name\":" + std::to_string(30000 + i) +
                   ",\"group\":" + Group(100000 + i * 12, 12) + "}");
  }
  tables["wishrewards"] = Lines(rows);
  rows.clear();
  for (int i = 0; i < 7; ++i) {
    rows.push_back("{\"ID\":" + std::to_string(i) + ",\"type\":" + std::to_string(i) + ",\"task\":3,\"nameId\":" +
                   std::to_string(40000 + i) + ",\"param\":1}");
  }
  tables["task"] = Lines(rows);
  return tables;
}

// The content's tables, or nothing when any common table is missing.
std::optional<std::map<std::string, std::string>> ContentTables() {
  // Goes up from this source file's folder to the tree's root. The path is the one given to the
  // compiler, so a relative one is resolved against the working directory at run time.
  std::filesystem::path folder = std::filesystem::path(__FILE__).parent_path().parent_path() / "content" / "tables";
  std::map<std::string, std::string> tables;
  for (const char* name : kCommonTables) {
    std::ifstream file(folder / (std::string(name) + ".json"), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    tables[name] = text.str();
  }
  return tables;
}

// Counts whole texts, brackets and line ends included. All three benchmarks divide by this same
// total, so their bytes per second can be compared directly.
std::int64_t TotalBytes(const std::map<std::string, std::string>& tables) {
  std::int64_t bytes = 0;
  for (const auto& [name, text] : tables) bytes += static_cast<std::int64_t>(text.size());
  return bytes;
}

void LoadCommonTables(benchmark::State& state, const std::map<std::string, std::string>& tables) {
  // The source holds the map by reference, so the map must live as long as anything may load
  // through it.
  foundation::TableManager::Instance().SetSource([&](std::string_view name) -> std::optional<std::string> {
    auto found = tables.find(std::string(name));
    if (found == tables.end()) return std::nullopt;
    // Read as the bundle reads an entry: one copy, with room to parse it in place.
    std::string text;
    // Reserving comes first: the assignment then reuses the larger buffer, and returning text
    // moves it into the optional, spare room included. Returning found->second directly would
    // promise no room beyond the text.
    text.reserve(found->second.size() + platform::Bundle::kTextSpare);
    text = found->second;
    return text;
  });
  for (auto _ : state) {
    // The load alone: the game loads once and never frees the tables before it ends.
    state.PauseTiming();
    // The reference is fetched anew after each Reset and never kept across one. Both calls stay
    // off the clock, while copies the source makes during InitCommonTable are on it.
    foundation::CommonData::Reset();
    foundation::CommonData& data = foundation::CommonData::Instance();
    state.ResumeTiming();
    data.InitCommonTable();
    benchmark::DoNotOptimize(data.DressTableData.size());
  }
  foundation::CommonData::Reset();
  // Runs once the timing is over, so counting bytes and records costs the result nothing.
  state.SetBytesProcessed(state.iterations() * TotalBytes(tables));
  state.counters["records"] = static_cast<double>(CountRecords(tables));
}

// Parsing alone (no records filled) of every record line with nlohmann/json.
void ParseWithNlohmann(benchmark::State& state, const std::map<std::string, std::string>& tables) {
  for (auto _ : state) {
    // Summing the member counts and passing the total to DoNotOptimize keeps the parsing from
    // being optimised away.
    std::size_t members = 0;
    for (const auto& [name, text] : tables) {
      ForEachRecordLine(text, [&](std::string_view line) {
        while (!line.empty() && (line.back() == ',' || line.back() == '\r')) line.remove_suffix(1);
        // The line must be a complete JSON text by now, since parse throws on a leftover comma.
        // Building and freeing the DOM, and splitting the lines, are all timed.
        members += nlohmann::json::parse(line).size();
      });
    }
    benchmark::DoNotOptimize(members);
  }
  state.SetBytesProcessed(state.iterations() * TotalBytes(tables));
}

// The yardstick: simdjson on-demand walking each whole table once, every
// member's value read by its type, nothing kept.
std::size_t WalkValue(simdjson::ondemand::value value) {
  using simdjson::ondemand::json_type;
  // The sum only proves that each value was read. For {"ID":3,"isNew":false} it is 1 for the
  // object, 2 + (1 + 3) for ID and 5 + (1 + 0) for isNew, 13 in all.
  std::size_t seen = 1;
  // Looking at the type does not consume the value; the getter in the chosen case then reads it
  // once, as on-demand parsing moves forward only. Each value() throws on a parse error.
  switch (value.type().value()) {
    case json_type::object:
      for (auto field : value.get_object()) seen += field.unescaped_key().value().size() + WalkValue(field.value());
      break;
    case json_type::array:
      for (auto element : value.get_array()) seen += WalkValue(element.value());
      break;
    case json_type::number: seen += std::size_t(value.get_double().value()); break;
    case json_type::string: seen += value.get_string().value().size(); break;
    case json_type::boolean: seen += value.get_bool().value(); break;
    case json_type::null: break;
  }
  return seen;
}

void WalkWithSimdjson(benchmark::State& state, const std::map<std::string, std::string>& tables) {
  // simdjson may read past the end of its input, so each text is copied once, before timing, into
  // a buffer with padding.
  std::vector<simdjson::padded_string> texts;
  for (const auto& [name, text] : tables) texts.emplace_back(text);
  // One parser serves all the tables, so its buffers are reused. It can back only one live
  // document at a time, which holds here because each document ends with its pass of the loop.
  simdjson::ondemand::parser parser;
  for (auto _ : state) {
    std::size_t seen = 0;
    for (const simdjson::padded_string& text : texts) {
      simdjson::ondemand::document document = parser.iterate(text);
      for (auto record : document.get_array()) seen += WalkValue(record.value());
    }
    benchmark::DoNotOptimize(seen);
  }
  state.SetBytesProcessed(state.iterations() * TotalBytes(tables));
}

}  // namespace

int main(int argc, char** argv) {
  // Both sets are built before any benchmark runs, so generating and reading files is never timed.
  static const std::map<std::string, std::string> generated = GeneratedTables();
  static const std::optional<std::map<std::string, std::string>> content = ContentTables();
  // Goes to stderr to keep the benchmark results on stdout free of it. The two names can differ:
  // the first kernel is fixed at compile time, the second is picked for the running CPU.
  std::fprintf(stderr, "simdjson: on-demand kernel %s, stage 1 kernel %s\n",
               simdjson::builtin_implementation()->name().c_str(),
               simdjson::get_active_implementation()->name().c_str());
  // Without the content tables only the three generated benchmarks are registered.
  if (content) {
    benchmark::RegisterBenchmark("CommonTables/content", LoadCommonTables, *content)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("NlohmannParseOnly/content", ParseWithNlohmann, *content)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("SimdjsonWalk/content", WalkWithSimdjson, *content)->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark("CommonTables/generated", LoadCommonTables, generated)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("NlohmannParseOnly/generated", ParseWithNlohmann, generated)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("SimdjsonWalk/generated", WalkWithSimdjson, generated)->Unit(benchmark::kMicrosecond);
  // Takes the library's own flags, such as a filter, out of argv, so it must come before the run.
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
