/*
 * Finds the sources by folder and extension, then reads the settings of each sheet and looks for
 * outputs that would share a file name. Pictures and drawn sprites must be listed before the
 * settings are read, since thumbnails, borders and pivots are checked against them. Problems are
 * reported rather than thrown in the settings and name checks, so the scan still returns what it
 * could use. The small text and file helpers here also serve the builder, the linter and the table
 * loader.
 */
#include "pipeline/ContentSources.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace pipeline {
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  // Binary mode keeps the bytes as they are on every platform; hashing and copying rely on that.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path.string() + ": cannot read the file");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Changes ASCII letters only, whatever the locale, so the bytes of other UTF-8 characters pass
// through untouched.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return s;
}

// Counts the newlines before the match: a needle on the third line has 2 before it and gives 3.
// The settings code passes names with their quotes, so "coin" does not match inside "coins".
int LineOf(const std::string& text, const std::string& needle) {
  size_t at = text.find(needle);
  if (at == std::string::npos) return 1;
  return 1 + int(std::count(text.begin(), text.begin() + long(at), '\n'));
}

// The answer changes while the settings are read, as accepted thumbnails are added.
bool SheetSource::Has(const std::string& sprite) const {
  return svgs.count(sprite) || std::find(thumbnails.begin(), thumbnails.end(), sprite) != thumbnails.end();
}

namespace {

// Files of one extension directly in `dir`, by stem.
std::map<std::string, fs::path> FilesIn(const fs::path& dir, const std::string& ext) {
  std::map<std::string, fs::path> files;
  std::error_code ec;
  // A missing folder gives an empty map, so no kind of source has to be there.
  if (!fs::is_directory(dir, ec)) return files;
  for (const fs::directory_entry& e : fs::directory_iterator(dir))
    if (e.is_regular_file() && e.path().extension() == ext) files[e.path().stem().string()] = e.path();
  return files;
}

}  // namespace

std::string ContentSources::Display(const fs::path& relative) const { return (root_ / relative).string(); }

bool ContentSources::HasSprite(const std::string& sheet, const std::string& sprite) const {
  auto it = sheets.find(sheet);
  return it != sheets.end() && it->second.Has(sprite);
}

ContentSources ContentSources::Scan(const fs::path& root, Diagnostics& out) {
  ContentSources s;
  // Set first, because Display and the settings reader build their paths from it.
  s.root_ = root;
  s.pictures = FilesIn(root / "art/item", ".svg");
  s.layouts = FilesIn(root / "layouts", ".json");
  s.tables = FilesIn(root / "tables", ".json");
  s.scores = FilesIn(root / "audio", ".score");
  s.princesses = FilesIn(root / "princesses", ".json");

  std::error_code ec;
  if (fs::is_directory(root / "art/thumb", ec)) {
    for (const fs::directory_entry& e : fs::directory_iterator(root / "art/thumb")) {
      // Each folder is a sheet; loose files beside them are ignored.
      if (!e.is_directory()) continue;
      SheetSource sheet;
      sheet.name = e.path().filename().string();
      sheet.dir = e.path();
      sheet.svgs = FilesIn(e.path(), ".svg");
      if (fs::exists(e.path() / "sheet.json")) sheet.settingsFile = e.path() / "sheet.json";
      s.sheets[sheet.name] = std::move(sheet);
    }
  }
  for (auto& [name, sheet] : s.sheets)
    if (!sheet.settingsFile.empty()) s.ReadSheetSettings(sheet, out);

  // item/<name>.bytes holds a picture or a template; both lower-cased.
  std::map<std::string, std::string> itemFiles;
  auto claim = [&](std::map<std::string, std::string>& files, const std::string& file, const std::string& source) {
    // emplace keeps the first claimant, and each later one is reported against it. Pictures
    // "Apple" and "apple" both claim "item/apple.bytes"; pictures go before layouts, so a layout
    // that clashes with one is the side reported.
    auto [it, fresh] = files.emplace(file, source);
    if (!fresh) out.Add(s.Display(source), 1, "'" + file + "' is also made from " + s.Display(it->second));
  };
  for (const auto& [name, path] : s.pictures) claim(itemFiles, "item/" + Lower(name) + ".bytes", "art/item/" + name + ".svg");
  for (const auto& [name, path] : s.layouts) claim(itemFiles, "item/" + Lower(name) + ".bytes", "layouts/" + name + ".json");
  std::map<std::string, std::string> thumbFiles;
  // The bundle of all tables takes this name in advance, so a sheet folder called "Table" is
  // reported as a clash.
  if (!s.tables.empty()) thumbFiles["thumb/table.bytes"] = "tables/";
  for (const auto& [name, sheet] : s.sheets) claim(thumbFiles, "thumb/" + Lower(name) + ".bytes", "art/thumb/" + name);
  return s;
}

// A bad entry is reported and skipped, and the rest of the settings still apply. Only a file that
// cannot be read or parsed, or is not an object, ends the reading early.
void ContentSources::ReadSheetSettings(SheetSource& sheet, Diagnostics& out) const {
  const std::string file = Display(fs::relative(sheet.settingsFile, root_));
  std::string text;
  nlohmann::json settings;
  try {
    text = ReadFile(sheet.settingsFile);
    settings = nlohmann::json::parse(text);
  } catch (const std::exception& e) {
    out.Add(file, 1, e.what());
    return;
  }
  if (!settings.is_object()) {
    out.Add(file, 1, "sheet settings must be a JSON object");
    return;
  }
  // Only reports. The caller stores the entry anyway, which does no more than sit unused, since
  // the builder looks borders and pivots up by the sprites it has.
  auto sprite = [&](const std::string& key, const std::string& name) {
    if (!sheet.Has(name)) out.Add(file, LineOf(text, "\"" + name + "\""), key + ": the sheet has no sprite '" + name + "'");
  };
  for (const auto& [key, value] : settings.items())
    if (key != "thumbnailsOf" && key != "borders" && key != "pivots")
      out.Add(file, LineOf(text, "\"" + key + "\""), "unknown sheet setting '" + key + "'");
  // Thumbnails first: borders and pivots may name them.
  for (const std::string key : {"thumbnailsOf", "borders", "pivots"}) {
    if (!settings.contains(key)) continue;
    const nlohmann::json& value = settings[key];
    const int line = LineOf(text, "\"" + key + "\"");
    if (key == "thumbnailsOf") {
      // The order of the tests matters: `contains` must come before `[]`, which on a const object
      // needs the key to exist, and the type test before `get`. The size of 2 rejects additional
      // members.
      if (!value.is_object() || !value.contains("size") || !value["size"].is_number_integer() ||
          value["size"].get<int>() <= 0 || value["size"].get<int>() > 2048 || !value.contains("sprites") ||
          !value["sprites"].is_array() || value.size() != 2) {
        out.Add(file, line, "thumbnailsOf must be {\"size\": 1..2048, \"sprites\": [names]}");
        continue;
      }
      sheet.thumbnailSize = value["size"].get<int>();
      for (const nlohmann::json& name : value["sprites"]) {
        if (!name.is_string()) {
          out.Add(file, line, "thumbnailsOf: sprite names are texts");
          continue;
        }
        const std::string n = name.get<std::string>();
        const int at = LineOf(text, "\"" + n + "\"");
        // Each accepted name joins the thumbnails at once, so Has catches a repeat: of "Coin",
        // "Coin" the first is added and the second reported. The picture test is what lets the
        // builder look the name up with `at`.
        if (!HasPicture(n))
          out.Add(file, at, "thumbnailsOf: no picture art/item/" + n + ".svg");
        else if (sheet.Has(n))
          out.Add(file, at, "thumbnailsOf: sprite '" + n + "' is listed twice or also drawn in the sheet");
        else
          sheet.thumbnails.push_back(n);
      }
    } else if (key == "borders") {
      if (!value.is_object()) {
        out.Add(file, line, "borders must map sprite names to [left, bottom, right, top]");
        continue;
      }
      for (const auto& [name, b] : value.items()) {
        // The length is checked before the elements, so the four indexed reads below stay in
        // range.
        if (!b.is_array() || b.size() != 4 ||
            !std::all_of(b.begin(), b.end(), [](const auto& v) { return v.is_number_integer() && v.template get<int>() >= 0; })) {
          out.Add(file, LineOf(text, "\"" + name + "\""), "borders: '" + name + "' needs four pixel counts >= 0");
          continue;
        }
        sprite("borders", name);
        sheet.borders[name] = {b[0].get<int>(), b[1].get<int>(), b[2].get<int>(), b[3].get<int>()};
      }
    } else {
      if (!value.is_object()) {
        out.Add(file, line, "pivots must map sprite names to [x, y]");
        continue;
      }
      for (const auto& [name, p] : value.items()) {
        // Both ends are allowed: [0.5, 0] is accepted and [1.2, 0] reported.
        if (!p.is_array() || p.size() != 2 || !std::all_of(p.begin(), p.end(), [](const auto& v) {
              return v.is_number() && v.template get<double>() >= 0 && v.template get<double>() <= 1;
            })) {
          out.Add(file, LineOf(text, "\"" + name + "\""), "pivots: '" + name + "' needs [x, y] in 0..1");
          continue;
        }
        sprite("pivots", name);
        sheet.pivots[name] = {p[0].get<float>(), p[1].get<float>()};
      }
    }
  }
}

}  // namespace pipeline
