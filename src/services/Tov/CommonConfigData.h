#pragma once
// One entry of the remote configuration as the service sends it.
#include <string>

namespace services::Tov {

struct CommonConfigData {
  CommonConfigData(std::string key, std::string value) : configKey(std::move(key)), configValue(std::move(value)) {}
  std::string configKey;
  std::string configValue;
};

}  // namespace services::Tov
