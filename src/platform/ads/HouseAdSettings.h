#pragma once
// The house advert network's settings, kept as JSON in the data folder so a
// tester can change them: the ad unit ids, how long a load takes, how often a
// load fails, how long the card counts down, the card's labels in English,
// Simplified and Traditional Chinese, and the game features it promotes (as ids of the game's language
// table). A missing file is created with the defaults; a damaged one is
// logged, left as it is, and the defaults are used.
#include <string>
#include <string_view>
#include <vector>

#include "platform/locale/Locale.h"

namespace platform::ads {

struct HouseAdLabels {
  std::string advert, close;
  // "{0}" is the whole seconds left.
  std::string closesIn, rewardIn;
  std::string rewardEarned;
};

// One of the game's own features, named by language ids.
struct HousePromo {
  int title = 0, body = 0;
};

struct HouseAdSettings {
  std::string bannerUnitId, interstitialUnitId, rewardedUnitId;
  double loadDelaySeconds = 0;
  double failureRate = 0;  // 0..1, the share of loads that fail
  double interstitialSeconds = 0, rewardedSeconds = 0;
  HouseAdLabels english, chinese, traditional;
  std::vector<HousePromo> promos;

  static HouseAdSettings Defaults();
  // The settings of a file, as described above.
  static HouseAdSettings Load(const std::string& path);
  // False, with the reason, when the text is not valid settings; fields that
  // are absent keep their defaults.
  static bool Parse(std::string_view json, HouseAdSettings& out, std::string& error);
  std::string ToJson() const;

  const HouseAdLabels& LabelsFor(SystemLanguage language) const;
};

}  // namespace platform::ads
