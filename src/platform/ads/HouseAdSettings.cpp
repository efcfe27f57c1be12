/*
 * Reads the advert settings from JSON, writes them back and picks the labels for a language. Parse
 * lays the fields of a document over the defaults through Reader, whose methods return false and
 * set the error at the first bad value, so chains of && stop there. Load ties it together: a
 * missing file is created from the defaults, and one that can't be read or parsed is logged and
 * the defaults are used.
 */
#include "platform/ads/HouseAdSettings.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/JsonNumber.h"
#include "platform/core/Log.h"
#include "platform/files/AtomicFile.h"

namespace platform::ads {

using nlohmann::json;

namespace {

// Reading stops at the first bad field; its name goes into the error.
struct Reader {
  // Refers to the caller's string, so a failure inside any method reaches Parse's caller directly.
  std::string& error;

  // The pointer leads into the parsed document and is valid only while that lives. Null means the
  // key is absent, which the readers below accept, leaving the output at its default.
  const json* Field(const json& object, const char* key) {
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
  }
  bool Text(const json& object, const char* key, std::string& out) {
    const json* value = Field(object, key);
    if (!value) return true;
    if (!value->is_string() || value->get_ref<const std::string&>().empty()) return Fail(key, "a non-empty text");
    out = value->get<std::string>();
    return true;
  }
  bool Number(const json& object, const char* key, double& out, double max) {
    const json* value = Field(object, key);
    if (!value) return true;
    // The type is tested first because get<double>() throws on a value such as a text. Both ends
    // of the range are allowed.
    if (!value->is_number() || value->get<double>() < 0 || value->get<double>() > max)
      return Fail(key, "a number from 0 to " + Trimmed(max));
    out = value->get<double>();
    return true;
  }
  bool Labels(const json& object, const char* key, HouseAdLabels& out) {
    const json* value = Field(object, key);
    if (!value) return true;
    if (!value->is_object()) return Fail(key, "an object");
    return Text(*value, "advert", out.advert) && Text(*value, "close", out.close) &&
           Text(*value, "closesIn", out.closesIn) && Text(*value, "rewardIn", out.rewardIn) &&
           Text(*value, "rewardEarned", out.rewardEarned);
  }
  bool Promos(const json& object, std::vector<HousePromo>& out) {
    const json* value = Field(object, "promos");
    if (!value) return true;
    if (!value->is_array()) return Fail("promos", "a list");
    // Gathered in a separate list, so one bad entry discards the whole list rather than leaving
    // half of it. An empty list is accepted and leaves no promos.
    std::vector<HousePromo> promos;
    for (const json& entry : *value) {
      const auto title = entry.is_object() && entry.contains("title") ? WholeNumberIn(entry["title"], 0, INT_MAX) : std::nullopt;
      const auto body = entry.is_object() && entry.contains("body") ? WholeNumberIn(entry["body"], 0, INT_MAX) : std::nullopt;
      if (!title || !body) return Fail("promos", "a list of {\"title\": language id, \"body\": language id}");
      promos.push_back({*title, *body});
    }
    out = std::move(promos);
    return true;
  }
  bool Fail(std::string_view key, const std::string& wanted) {
    error = "\"" + std::string(key) + "\" must be " + wanted;
    return false;
  }
  // to_string gives six decimals: 600 becomes "600.000000", then "600." and finally "600". The
  // point stops the erasing before it reaches the zeros of the whole number.
  static std::string Trimmed(double v) {
    std::string text = std::to_string(v);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
  }
};

}  // namespace

// Also the base that Parse starts from, so a file needs to name only the values it changes. The
// "{0}" in the labels marks where the overlay puts the seconds left.
HouseAdSettings HouseAdSettings::Defaults() {
  HouseAdSettings s;
  s.bannerUnitId = "house-pub-4217/1000000001";
  s.interstitialUnitId = "house-pub-4217/1000000002";
  s.rewardedUnitId = "house-pub-4217/1000000003";
  s.loadDelaySeconds = 2;
  s.failureRate = 0;
  s.interstitialSeconds = 5;
  s.rewardedSeconds = 10;
  s.english = {"Advert", "Close", "Closes in {0}", "Reward in {0}", "Reward earned!"};
  s.chinese = {"广告", "关闭", "{0} 秒后关闭", "{0} 秒后获得奖励", "已获得奖励！"};
  s.traditional = {"廣告", "關閉", "{0} 秒後關閉", "{0} 秒後獲得獎勵", "已獲得獎勵！"};
  // Prize wheel, dice game, daily sign-in, suit book.
  s.promos = {{10197, 10230}, {10246, 10070}, {10149, 10150}, {10012, 10315}};
  return s;
}

// On failure out is untouched and error says why; on success error is left as it was. For example,
// {"failureRate": 2} fails with "failureRate" must be a number from 0 to 1.
bool HouseAdSettings::Parse(std::string_view text, HouseAdSettings& out, std::string& error) {
  // The false turns exceptions off: bad input comes back as a discarded value, tested next.
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    error = "not valid JSON";
    return false;
  }
  if (!root.is_object()) {
    error = "the settings must be a JSON object";
    return false;
  }
  HouseAdSettings s = Defaults();
  Reader read{error};
  bool ok = true;
  if (const json* units = read.Field(root, "units")) {
    ok = units->is_object()
             ? read.Text(*units, "banner", s.bannerUnitId) && read.Text(*units, "interstitial", s.interstitialUnitId) &&
                   read.Text(*units, "rewarded", s.rewardedUnitId)
             : read.Fail("units", "an object");
  }
  ok = ok && read.Number(root, "loadDelaySeconds", s.loadDelaySeconds, 600) &&
       read.Number(root, "failureRate", s.failureRate, 1) &&
       read.Number(root, "interstitialSeconds", s.interstitialSeconds, 600) &&
       read.Number(root, "rewardedSeconds", s.rewardedSeconds, 600);
  // Skipped after a failure, so a later bad field can't overwrite the first error.
  if (ok) {
    const json* labels = read.Field(root, "labels");
    if (labels && !labels->is_object()) ok = read.Fail("labels", "an object");
    if (ok && labels)
      ok = read.Labels(*labels, "en", s.english) && read.Labels(*labels, "zh", s.chinese) &&
           read.Labels(*labels, "zh-Hant", s.traditional);
  }
  ok = ok && read.Promos(root, s.promos);
  if (ok) out = std::move(s);
  return ok;
}

// The keys must match those Parse reads, or a file written here would silently fall back to
// defaults when loaded.
std::string HouseAdSettings::ToJson() const {
  auto labels = [](const HouseAdLabels& l) {
    return json{{"advert", l.advert},
                {"close", l.close},
                {"closesIn", l.closesIn},
                {"rewardIn", l.rewardIn},
                {"rewardEarned", l.rewardEarned}};
  };
  // Made an array explicitly: a plain json value stays null when there are no promos, and Promos
  // rejects null as not being a list.
  json promoList = json::array();
  for (const HousePromo& p : promos) promoList.push_back({{"title", p.title}, {"body", p.body}});
  json root = {
      {"units", {{"banner", bannerUnitId}, {"interstitial", interstitialUnitId}, {"rewarded", rewardedUnitId}}},
      {"loadDelaySeconds", loadDelaySeconds},
      {"failureRate", failureRate},
      {"interstitialSeconds", interstitialSeconds},
      {"rewardedSeconds", rewardedSeconds},
      {"labels", {{"en", labels(english)}, {"zh", labels(chinese)}, {"zh-Hant", labels(traditional)}}},
      {"promos", promoList},
  };
  return root.dump(2) + "\n";
}

HouseAdSettings HouseAdSettings::Load(const std::string& path) {
  std::error_code ec;
  // With an error code exists doesn't throw; a path that can't be examined counts as missing. The
  // defaults are returned even when writing them fails.
  if (!std::filesystem::exists(path, ec)) {
    HouseAdSettings defaults = Defaults();
    if (WriteFileAtomically(path, defaults.ToJson())) Log::Info("House adverts: wrote the default settings to " + path);
    return defaults;
  }
  std::optional<std::string> text = ReadTextFile(path, kMaxSettingsFileBytes);
  HouseAdSettings settings;
  // Stands as the reason when there is no text and Parse never runs; otherwise Parse replaces it.
  // The faulty file itself is not rewritten, so its owner can still correct it.
  std::string error = "the file cannot be read";
  if (text && Parse(*text, settings, error)) return settings;
  Log::Error("House adverts: " + path + ": " + error + "; using the default settings");
  return Defaults();
}

// Plain Chinese gets the same labels as Simplified, and languages other than Chinese get English.
// The reference points into these settings, so it must not outlive them.
const HouseAdLabels& HouseAdSettings::LabelsFor(SystemLanguage language) const {
  if (language == SystemLanguage::ChineseTraditional) return traditional;
  bool isChinese = language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified;
  return isChinese ? chinese : english;
}

}  // namespace platform::ads
