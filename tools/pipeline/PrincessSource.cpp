/*
 * Reads a princess from JSON with every field checked, and encodes one as a saved doll. Read does
 * not stop at the first bad field: it collects the problems of all of them and rejects the source
 * at the end if there were any. Encode then copies the doll's fields into the save record and
 * leaves the bytes to the save codec.
 */
#include "pipeline/PrincessSource.h"

#include <nlohmann/json.hpp>

#include "foundation/save/SaveRecordCodec.h"
#include "pipeline/ContentSources.h"

namespace pipeline {

namespace {
bool IsHexColour(const std::string& s) {
  // The length is exact and no '#' is accepted: "FFCC00" passes, "#FFCC00" does not.
  if (s.size() != 6) return false;
  for (char c : s)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}
}  // namespace

std::optional<PrincessSource> PrincessSource::Read(const std::string& text, const std::string& file, Diagnostics& out) {
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    out.Add(file, 1, e.what());
    return std::nullopt;
  }
  // The list may already hold problems of other files, so success is judged by whether it grows
  // from here on.
  const size_t before = out.all().size();
  PrincessSource p;
  if (!j.is_object()) {
    out.Add(file, 1, "a princess is one object {\"namelang\", \"BodyColor\", \"HairColor\", \"layers\"}");
    return std::nullopt;
  }
  // An unknown key also rejects the source, as it adds to the same list.
  for (const auto& [key, value] : j.items())
    if (key != "namelang" && key != "BodyColor" && key != "HairColor" && key != "layers")
      out.Add(file, LineOf(text, "\"" + key + "\""), "unknown key '" + key + "'");
  if (j.contains("namelang") && j["namelang"].is_number_integer())
    p.namelang = j["namelang"].get<long long>();
  else
    out.Add(file, LineOf(text, "\"namelang\""), "'namelang' must be the language id of her name");
  if (j.contains("BodyColor") && j["BodyColor"].is_number_integer())
    p.BodyColor = j["BodyColor"].get<int>();
  else
    out.Add(file, LineOf(text, "\"BodyColor\""), "'BodyColor' must be a row id of \"total_color\"");
  if (j.contains("HairColor") && j["HairColor"].is_string() && IsHexColour(j["HairColor"].get<std::string>()))
    p.HairColor = j["HairColor"].get<std::string>();
  else
    out.Add(file, LineOf(text, "\"HairColor\""), "'HairColor' must be six hex digits RRGGBB");
  // Set before the array is examined, because the messages below need it; CheckPrincesses uses it
  // later too.
  p.layersLine = LineOf(text, "\"layers\"");
  if (j.contains("layers") && j["layers"].is_array() && !j["layers"].empty()) {
    for (const auto& id : j["layers"]) {
      if (!id.is_number_integer()) {
        out.Add(file, p.layersLine, "'layers' holds dress item ids only");
        continue;
      }
      p.layers.push_back(id.get<int>());
    }
  } else {
    out.Add(file, p.layersLine, "'layers' must list her dress item ids, bottom first");
  }
  if (out.all().size() != before) return std::nullopt;
  return p;
}

std::vector<std::uint8_t> PrincessSource::Encode() const {
  // The name's language id and the layers' line are not part of the saved doll. The items keep
  // their order, which is the drawing order.
  foundation::LocalRoleData doll;
  doll.BodyColor = BodyColor;
  doll.HairColor = HairColor;
  doll.roleData = layers;
  return foundation::SaveRecordCodec::Encode(doll);
}

}  // namespace pipeline
