/*
 * Builds the named events on top of Send, the one call an implementation supplies, and gives
 * unbound runs a fallback whose Send does nothing.
 */
#include "foundation/ports/Analytics.h"

namespace foundation::ports {

namespace {

class NoAnalytics final : public Analytics {
 public:
  void Send(const std::string&, const AnalyticsParams&) override {}
};

}  // namespace

void Analytics::UiOpen(const std::string& uiName) { Send("ui_open", {{"ui_name", uiName}}); }

void Analytics::ItemUse(int itemId, int itemType2) {
  Send("item_use", {{"item_id", itemId}, {"item_type2", itemType2}});
}

Analytics& Analytics::Null() {
  static NoAnalytics none;
  return none;
}

}  // namespace foundation::ports
