/*
 * Sends events through one process-wide sender; the named helpers build the parameters and Send
 * passes them on.
 */
#include "foundation/analytics/AnalyticsPort.h"

namespace foundation {

AnalyticsPort::Sender& AnalyticsPort::sender() {
  // Created on first use, so even a Bind during static initialisation finds it ready.
  static Sender bound;
  return bound;
}

void AnalyticsPort::Bind(Sender sender) { AnalyticsPort::sender() = std::move(sender); }

void AnalyticsPort::Send(const std::string& eventId, const AnalyticsParams& params) {
  if (const Sender& send = sender()) send(eventId, params);
}

void AnalyticsPort::UiOpen(const std::string& uiName) { Send("ui_open", {{"ui_name", uiName}}); }

void AnalyticsPort::ItemUse(int itemId, int itemType2) {
  Send("item_use", {{"item_id", itemId}, {"item_type2", itemType2}});
}

}  // namespace foundation
