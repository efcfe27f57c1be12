/*
 * Works in two passes joined by a map from base name to parsed source. The first reads every
 * princess file and checks its item, colour and text ids against the tables; the second takes each
 * "infanta" row and looks up the source it names. Both report to the same diagnostics and carry on
 * with the next file or row.
 */
#include "pipeline/PrincessCheck.h"

#include <map>
#include <optional>

#include "pipeline/PrincessSource.h"

namespace pipeline {

namespace {

constexpr long long kSkinColour = 1;  // "total_color" type of a skin row

// Letters, digits, '_' and '-' only, so names with a dot or a slash, such as "a.json" or "x/a",
// are refused, as is an empty one.
bool IsPlainBaseName(const std::string& name) {
  return !name.empty() && name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-") ==
                              std::string::npos;
}

}  // namespace

void CheckPrincesses(const ContentSources& sources, const ContentTables& tables, ReferenceCheck& references,
                     Diagnostics& out) {
  std::map<std::string, std::optional<PrincessSource>> read;
  for (const auto& [name, path] : sources.princesses) {
    const std::string file = sources.Display("princesses/" + name + ".json");
    std::string text;
    try {
      text = ReadFile(path);
    } catch (const std::exception& e) {
      out.Add(file, 1, e.what());
      continue;
    }
    // The ids are checked only if the whole source was accepted; otherwise its own problems are
    // already in the report.
    auto princess = PrincessSource::Read(text, file, out);
    if (princess) {
      for (int id : princess->layers)
        if (!tables.Record("deploy_dressup", id))
          out.Add(file, princess->layersLine, "layer " + std::to_string(id) + " is not an item of \"deploy_dressup\"");
      const nlohmann::json* skin = tables.Record("total_color", princess->BodyColor);
      if (!skin || IntField(*skin, "type") != kSkinColour)
        out.Add(file, LineOf(text, "\"BodyColor\""),
                "BodyColor " + std::to_string(princess->BodyColor) + " is not a skin row (type 1) of \"total_color\"");
      references.LanguageId(file, LineOf(text, "\"namelang\""), princess->namelang, "her name");
    }
    // Stored even when empty, so that the second pass can tell a source with problems from one
    // that is absent.
    read.emplace(name, std::move(princess));
  }

  const LoadedTable* infanta = tables.Find("infanta");
  if (!infanta) return;
  for (const TableRecord& r : infanta->records) {
    const std::string base = TextField(r.value, "Princess");
    const std::string what = "princess " + std::to_string(IntField(r.value, "ID"));
    if (!IsPlainBaseName(base)) {
      out.Add(infanta->file, r.line, what + ": Princess '" + base + "' must be a plain file base name");
      continue;
    }
    auto source = read.find(base);
    if (source == read.end()) {
      out.Add(infanta->file, r.line, what + ": no doll source princesses/" + base + ".json");
      continue;
    }
    // An unusable source has no name id to compare, and its problems were reported in the first
    // pass.
    if (source->second && source->second->namelang != IntField(r.value, "namelang"))
      out.Add(infanta->file, r.line,
              what + ": namelang " + std::to_string(IntField(r.value, "namelang")) + " differs from princesses/" +
                  base + ".json (" + std::to_string(source->second->namelang) + ")");
  }
}

}  // namespace pipeline
