/*
 * Maps a dependency status to its name as a view of a string literal; a value outside the
 * enumeration gives an empty view.
 */
#include "platform/analytics/AnalyticsSdk.h"

namespace platform::analytics {

std::string_view Name(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::Missing: return "Missing";
    case DependencyStatus::UpdateRequired: return "UpdateRequired";
    case DependencyStatus::Disabled: return "Disabled";
    case DependencyStatus::Other: return "Other";
  }
  return "";
}

}  // namespace platform::analytics
