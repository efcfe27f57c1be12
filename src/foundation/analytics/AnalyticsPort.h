#pragma once
// How screens report their analytics events ("ui_open", "item_use",
// "item_get") without knowing the service: the app binds a sender at start;
// until then, and in tests that bind nothing, events are dropped.
//   AnalyticsPort::UiOpen("BookPanel");
// Parameters keep the order they were given in. No event carries text the
// player typed.
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace foundation {

using AnalyticsValue = std::variant<bool, int, double, std::string>;
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

class AnalyticsPort {
 public:
  using Sender = std::function<void(const std::string& eventId, const AnalyticsParams& params)>;

  // Replaces the sender; an empty one drops events again.
  static void Bind(Sender sender);
  static void Send(const std::string& eventId, const AnalyticsParams& params);

  // "ui_open" with "ui_name".
  static void UiOpen(const std::string& uiName);
  // "item_use" with "item_id" and "item_type2" (the dress category).
  static void ItemUse(int itemId, int itemType2);

 private:
  static Sender& sender();
};

}  // namespace foundation
