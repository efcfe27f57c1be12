/*
 * Converts the services' settings between JSON text and the struct. Load hands the file's text to
 * Parse, which runs a Reader over the groups and passes the result on only when each field present
 * has the right type. ToJson writes the same keys that Parse looks up, so a new field has to be
 * added to both.
 */
#include "services/ServicesSettings.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/files/AtomicFile.h"

namespace services {

using nlohmann::json;

namespace {

// Reading stops at the first bad field; only its name goes into the error.
struct Reader {
  std::string& error;

  // An absent key succeeds and leaves `out` at its default; a present key of another type, null
  // included, fails. Flag keeps the same rule.
  bool Text(const json& object, const char* group, const char* key, std::string& out) {
    auto found = object.find(key);
    if (found == object.end()) return true;
    if (!found->is_string()) return Fail(group, key, "a text");
    out = found->get<std::string>();
    return true;
  }
  bool Flag(const json& object, const char* group, const char* key, bool& out) {
    auto found = object.find(key);
    if (found == object.end()) return true;
    if (!found->is_boolean()) return Fail(group, key, "true or false");
    out = found->get<bool>();
    return true;
  }
  // Null when the group is absent; sets the error when it is not an object.
  const json* Group(const json& root, const char* key, bool& ok) {
    auto found = root.find(key);
    // `ok` is written only on failure, so the caller must start it at true.
    if (found == root.end()) return nullptr;
    if (!found->is_object()) {
      ok = Fail("", key, "an object");
      return nullptr;
    }
    return &*found;
  }
  bool Fail(std::string_view group, std::string_view key, std::string_view wanted) {
    // A grouped field reads as "attribution.debug" must be true or false; a root field has no
    // group and no dot.
    error = "\"" + (group.empty() ? std::string() : std::string(group) + ".") + std::string(key) + "\" must be " +
            std::string(wanted);
    return false;
  }
};

}  // namespace

bool ServicesSettings::Parse(std::string_view text, ServicesSettings& out, std::string& error) {
  // With exceptions off, broken JSON comes back as a discarded value, which the next check turns
  // into an error.
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error = "not a JSON object";
    return false;
  }
  // Filled instead of `out`, so a failure halfway leaves the caller's settings as they were.
  ServicesSettings s;
  Reader read{error};
  bool ok = true;
  if (const json* a = read.Group(root, "attribution", ok)) {
    ok = read.Text(*a, "attribution", "devKey", s.attribution.devKey) &&
         read.Text(*a, "attribution", "appId", s.attribution.appId) &&
         read.Flag(*a, "attribution", "debug", s.attribution.debug) &&
         read.Text(*a, "attribution", "host", s.attribution.host);
  }
  // Once a read has failed, the later ones are skipped, because another failure would overwrite
  // the first error.
  ok = ok && read.Text(root, "", "eventsEndpoint", s.eventsEndpoint);
  if (ok) {
    if (const json* r = read.Group(root, "remoteConfig", ok)) {
      ok = read.Text(*r, "remoteConfig", "baseUrl", s.remoteConfig.baseUrl) &&
           read.Text(*r, "remoteConfig", "projectId", s.remoteConfig.projectId) &&
           read.Text(*r, "remoteConfig", "naturalKey", s.remoteConfig.naturalKey) &&
           read.Text(*r, "remoteConfig", "buyerKey", s.remoteConfig.buyerKey) &&
           read.Text(*r, "remoteConfig", "switchInter", s.remoteConfig.switchInter);
    }
  }
  if (ok) out = std::move(s);
  return ok;
}

std::string ServicesSettings::ToJson() const {
  // The ordered type keeps the keys in the order written here; plain json would sort them by name.
  nlohmann::ordered_json root = {
      {"attribution",
       {{"devKey", attribution.devKey},
        {"appId", attribution.appId},
        {"debug", attribution.debug},
        {"host", attribution.host}}},
      {"eventsEndpoint", eventsEndpoint},
      {"remoteConfig",
       {{"baseUrl", remoteConfig.baseUrl},
        {"projectId", remoteConfig.projectId},
        {"naturalKey", remoteConfig.naturalKey},
        {"buyerKey", remoteConfig.buyerKey},
        {"switchInter", remoteConfig.switchInter}}},
  };
  return root.dump(2) + "\n";
}

ServicesSettings ServicesSettings::Load(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    ServicesSettings defaults;
    // The defaults are returned whether or not the write succeeds; only the log line depends on
    // it.
    if (platform::WriteFileAtomically(path, defaults.ToJson()))
      platform::Log::Info("Services: wrote the default settings to " + path);
    return defaults;
  }
  std::optional<std::string> text = platform::ReadTextFile(path, platform::kMaxSettingsFileBytes);
  ServicesSettings settings;
  // This reason stands when no text could be read; a failing Parse replaces it with its own.
  std::string error = "the file cannot be read";
  if (text && Parse(*text, settings, error)) return settings;
  platform::Log::Error("Services: " + path + ": " + error + "; using the default settings");
  return {};
}

}  // namespace services
