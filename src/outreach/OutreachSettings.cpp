/*
 * Reads the outreach group of a settings file into a plain struct. Load reads the text and logs
 * failures; Parse walks the nested groups through small helpers that skip absent keys and throw on
 * wrong ones. Parse turns those exceptions into an error text.
 */
#include "outreach/OutreachSettings.h"

#include <climits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/JsonNumber.h"
#include "platform/core/Log.h"
#include "platform/files/AtomicFile.h"

namespace outreach {

using nlohmann::json;

namespace {

// An absent key keeps the default already in out; a value that isn't a string makes the JSON
// library throw a type_error, which Parse catches.
void Text(const json& group, const char* key, std::string& out) {
  if (auto found = group.find(key); found != group.end()) out = found->get<std::string>();
}
void Int(const json& group, const char* key, int& out) {
  auto found = group.find(key);
  if (found == group.end()) return;
  // The value must fit an int, so nothing is cut off silently.
  auto n = platform::WholeNumberIn(*found, INT_MIN, INT_MAX);
  if (!n) throw std::runtime_error(std::string("\"") + key + "\" must be a whole number");
  out = *n;
}
// Null means the group is absent, which is allowed. One that is present but no object throws:
// {"outreach": []} is an error, {} is not.
const json* Group(const json& parent, const char* key) {
  auto found = parent.find(key);
  if (found == parent.end()) return nullptr;
  if (!found->is_object()) throw std::runtime_error(std::string("\"") + key + "\" must be an object");
  return &*found;
}

}  // namespace

bool OutreachSettings::Parse(std::string_view text, OutreachSettings& out, std::string& error) {
  // With exceptions turned off, malformed text comes back as a discarded value.
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error = "not a JSON object";
    return false;
  }
  // Fields are collected in a local copy, so one bad field leaves out untouched, not half filled.
  OutreachSettings s;
  try {
    if (const json* o = Group(root, "outreach")) {
      Int(*o, "accountType", s.accountType);
      Text(*o, "packageId", s.packageId);
      Int(*o, "gameName", s.gameName);
      if (const json* icons = Group(*o, "iconList")) {
        Text(*icons, "kids", s.urlKids);
        Text(*icons, "pomi", s.urlPomi);
        Text(*icons, "zanta", s.urlZanta);
        Text(*icons, "hevrin", s.urlHevrin);
      }
      if (const json* web = Group(*o, "webGames")) {
        Text(*web, "host", s.webGamesHost);
        Text(*web, "makeUpSlug", s.makeUpSlug);
        Text(*web, "avatarSlug", s.avatarSlug);
      }
    }
  } catch (const std::exception& e) {
    // Only which field was wrong, never its value.
    error = std::string("outreach: ") +
            (dynamic_cast<const json::type_error*>(&e) ? "a field has the wrong type" : e.what());
    return false;
  }
  out = std::move(s);
  return true;
}

OutreachSettings OutreachSettings::Load(const std::string& servicesFile) {
  std::optional<std::string> text = platform::ReadTextFile(servicesFile, platform::kMaxSettingsFileBytes);
  OutreachSettings settings;
  // An unreadable file yields the defaults without a log entry.
  if (!text) return settings;
  std::string error;
  if (!Parse(*text, settings, error)) platform::Log::Error("Outreach settings in " + servicesFile + ": " + error);
  return settings;
}

}  // namespace outreach
