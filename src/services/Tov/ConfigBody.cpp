/*
 * Turns the service's answer into a map from key to value parts, or into a fault with a reason.
 * Read checks the size, the JSON, the code and the data in that order, and the first failure ends
 * it. ReadData copies the entries into a local list before Read picks those of one version, so a
 * bad entry late in the answer leaves no partial map behind.
 */
#include "services/Tov/ConfigBody.h"

#include <nlohmann/json.hpp>
#include <set>

#include "services/Tov/CommonConfigData.h"

namespace services::Tov {

using nlohmann::json;
using Result = ConfigBody::Result;
using Fault = ConfigBody::Fault;

namespace {

Result Failed(Fault fault, std::string reason, std::string code = {}) {
  Result result;
  result.fault = fault;
  result.reason = std::move(reason);
  result.code = std::move(code);
  return result;
}

// An empty value gives one empty part, and "1," gives "1" and an empty part. At the last part
// comma is npos, so the length is huge and substr cuts it to the rest of the text.
std::vector<std::string> SplitAtCommas(const std::string& value) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = value.find(',', start);
    parts.push_back(value.substr(start, comma - start));
    if (comma == std::string::npos) return parts;
    start = comma + 1;
  }
}

// The data as entries, in order; false with the reason when any is wrong.
bool ReadData(const json& data, std::vector<CommonConfigData>& out, std::string& reason) {
  if (!data.is_array()) return reason = "\"data\" is not a list", false;
  if (data.size() > ConfigBody::kMaxEntries)
    return reason = "more than " + std::to_string(ConfigBody::kMaxEntries) + " entries", false;
  for (const json& entry : data) {
    const auto key = entry.is_object() ? entry.find("configKey") : entry.end();
    const auto value = entry.is_object() ? entry.find("configValue") : entry.end();
    // The end tests come before is_string, because an end iterator must not be dereferenced.
    if (!entry.is_object() || key == entry.end() || value == entry.end() || !key->is_string() || !value->is_string())
      return reason = "an entry is not {\"configKey\": text, \"configValue\": text}", false;
    const auto& k = key->get_ref<const std::string&>();
    const auto& v = value->get_ref<const std::string&>();
    if (k.size() > ConfigBody::kMaxTextBytes || v.size() > ConfigBody::kMaxTextBytes)
      return reason = "a key or value is longer than " + std::to_string(ConfigBody::kMaxTextBytes) + " bytes", false;
    out.emplace_back(k, v);
  }
  return true;
}

}  // namespace

Result ConfigBody::Read(std::string_view body, std::string_view version) {
  if (body.size() > kMaxBytes) return Failed(Fault::NotConfig, "longer than " + std::to_string(kMaxBytes) + " bytes");
  // The false turns exceptions off, so broken JSON comes back as a discarded value.
  json root = json::parse(body, nullptr, false);
  if (!root.is_discarded() && root.is_string()) root = json::parse(root.get<std::string>(), nullptr, false);
  if (root.is_discarded()) return Failed(Fault::NotConfig, "not JSON");
  if (!root.is_object() || !root.contains("code")) return Failed(Fault::NotConfig, "no \"code\"");
  const json& code = root["code"];
  // A text code is taken as it stands and any other type as its JSON form, so both "200" and the
  // number 200 pass, while 200.0 does not.
  std::string codeText = code.is_string() ? code.get<std::string>() : code.dump();
  if (codeText != "200") return Failed(Fault::BadCode, "\"code\" is not \"200\"", std::move(codeText));

  std::vector<CommonConfigData> data;
  std::string reason;
  const auto found = root.find("data");
  if (found == root.end()) return Failed(Fault::BadData, "no \"data\"", codeText);
  if (!ReadData(*found, data, reason)) return Failed(Fault::BadData, reason, codeText);

  Result result;
  result.code = codeText;
  // The views point into the strings of data, which must stay unchanged while this set is in use.
  std::set<std::string_view> seen;
  for (const CommonConfigData& entry : data) {
    // Checked before the version test, so a repeated key of another version also refuses the whole
    // answer.
    if (!seen.insert(entry.configKey).second)
      return Failed(Fault::BadData, "the key \"" + entry.configKey + "\" is there twice", codeText);
    // Comparing the whole part before the first "_" keeps version 100 from matching
    // "1000_natural", which a plain prefix test would accept.
    const std::size_t underscore = entry.configKey.find('_');
    if (std::string_view(entry.configKey).substr(0, underscore) == version)
      result.entries.emplace(entry.configKey, SplitAtCommas(entry.configValue));
  }
  return result;
}

}  // namespace services::Tov
