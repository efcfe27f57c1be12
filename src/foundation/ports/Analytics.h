#pragma once
// How screens report their analytics events ("ui_open", "item_use",
// "item_get") without knowing the service. Unbound, events are dropped.
//   Analytics::Get().UiOpen(kName);
// Parameters keep the order they were given in. No event carries text the
// player typed.
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "foundation/ports/Port.h"

namespace foundation::ports {

using AnalyticsValue = std::variant<bool, int, double, std::string>;
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

class Analytics : public Port<Analytics> {
 public:
  virtual void Send(const std::string& eventId, const AnalyticsParams& params) = 0;

  // "ui_open" with "ui_name".
  void UiOpen(const std::string& uiName);
  // "item_use" with "item_id" and "item_type2" (the dress category).
  void ItemUse(int itemId, int itemType2);

  static Analytics& Null();
};

}  // namespace foundation::ports
