#pragma once
// The studio services' settings, kept as "services.json" in the data folder
// so a developer can point the desktop game at real or local services:
//   {"attribution": {"devKey", "appId", "debug", "host"},
//    "eventsEndpoint": "https://...",
//    "remoteConfig": {"baseUrl", "projectId", "naturalKey", "buyerKey", "switchInter"}}
// Empty texts (the defaults) send and request nothing. A missing file is
// created with the defaults; a damaged one is logged (never with its
// values), left as it is, and the defaults are used.
#include <string>
#include <string_view>

#include "services/AttribInit.h"

namespace services {

struct RemoteConfigSettings {
  // The configuration service's address, without the path.
  std::string baseUrl;
  std::string projectId, naturalKey, buyerKey, switchInter;
};

struct ServicesSettings {
  AttributionSettings attribution;
  std::string eventsEndpoint;
  RemoteConfigSettings remoteConfig;

  static ServicesSettings Load(const std::string& path);
  // False, with the reason, when the text is not valid settings; absent
  // fields keep their defaults.
  static bool Parse(std::string_view json, ServicesSettings& out, std::string& error);
  std::string ToJson() const;
};

}  // namespace services
