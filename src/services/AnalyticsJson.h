#pragma once
// Event parameters as a JSON object, keys in the order given, numbers and
// booleans as JSON literals.
#include <nlohmann/json.hpp>

#include "services/IAnalytics.h"

namespace services {

nlohmann::ordered_json ToJson(const AnalyticsParams& params);
nlohmann::ordered_json ToJson(const AnalyticsValue& value);

}  // namespace services
