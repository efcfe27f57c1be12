/*
 * Converts each value by the type it holds and inserts in list order; a repeated key keeps its
 * first place and takes the last value.
 */
#include "services/AnalyticsJson.h"

namespace services {

nlohmann::ordered_json ToJson(const AnalyticsValue& value) {
  return std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, value);
}

nlohmann::ordered_json ToJson(const AnalyticsParams& params) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const auto& [key, value] : params) object[key] = ToJson(value);
  return object;
}

}  // namespace services
