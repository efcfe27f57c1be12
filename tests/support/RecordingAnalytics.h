#pragma once
// An analytics service that keeps each event sent as "<event> <first text
// parameter>" ("ui_open TurnPanel"), or the event alone.
#include <string>
#include <variant>
#include <vector>

#include "foundation/ports/Analytics.h"

namespace testing_support {

struct RecordingAnalytics final : foundation::ports::Analytics {
  void Send(const std::string& eventId, const foundation::ports::AnalyticsParams& params) override {
    const auto* name = params.empty() ? nullptr : std::get_if<std::string>(&params[0].second);
    events.push_back(eventId + (name ? " " + *name : ""));
  }

  std::vector<std::string> events;
};

}  // namespace testing_support
