/*
 * Collects events in a capped outbox in memory and posts them in batches as JSON arrays, one
 * request at a time. Add only queues, Tick decides when a batch is due, and Answered removes
 * delivered events or doubles the wait up to a maximum. A batch stays in the outbox until a 2xx
 * answer, so a failed one can be sent again.
 */
#include "platform/events/EventUploader.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/http/ServiceUrl.h"

namespace platform::events {

EventUploader::EventUploader(Http& http, std::string endpoint, std::string extraCaFile, double timeoutSeconds)
    : http_(http), extraCaFile_(std::move(extraCaFile)), timeoutSeconds_(timeoutSeconds) {
  if (endpoint.empty()) return;
  if (!IsAllowedServiceUrl(endpoint)) {
    Log::Error("Event upload: the endpoint is refused (only https, or http on this machine); nothing is sent");
    return;
  }
  endpoint_ = std::move(endpoint);
}

EventUploader::~EventUploader() {
  // The callback holds `this`, so a request still out must not answer after destruction.
  if (inFlight_) http_.Cancel(inFlight_);
}

void EventUploader::Add(nlohmann::ordered_json event) {
  if (!active()) return;
  if (outbox_.size() >= kOutboxCap) {
    outbox_.pop_front();
    if (dropped_++ == 0) Log::Warn("Event upload: the outbox is full; the oldest events are dropped");
  }
  outbox_.push_back({nextNumber_++, std::move(event)});
}

void EventUploader::Tick(double now) {
  lastNow_ = now;
  if (!active()) return;
  // A negative value means not yet scheduled, so the first wait starts at this Tick.
  if (nextAttempt_ < 0) nextAttempt_ = now + delay_;
  if (inFlight_ || now < nextAttempt_) return;
  if (outbox_.empty()) {
    nextAttempt_ = now + delay_;
    return;
  }
  Send(now);
}

void EventUploader::Send(double now) {
  nlohmann::ordered_json batch = nlohmann::ordered_json::array();
  const std::size_t count = std::min(kBatchSize, outbox_.size());
  for (std::size_t i = 0; i < count; ++i) batch.push_back(outbox_[i].event);
  // Needs a non-empty outbox, which Tick checks. The number, not the count, marks the batch: if 1
  // to 3 were sent and 1 was dropped meanwhile, the answer removes 2 and 3 and leaves 4.
  const std::uint64_t lastSent = outbox_[count - 1].number;
  HttpRequest request;
  request.url = endpoint_;
  request.timeoutSeconds = timeoutSeconds_;
  request.headers = {{"Content-Type", "application/json"}};
  request.maxBodyBytes = 64u << 10;
  request.extraCaFile = extraCaFile_;
  // lastNow_ is read when the answer comes, so the next wait counts from the latest Tick, not from
  // the send.
  inFlight_ =
      http_.Post(std::move(request), batch.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace),
                 [this, lastSent](const HttpResponse& response) { Answered(response, lastSent, lastNow_); });
}

void EventUploader::Answered(const HttpResponse& response, std::uint64_t lastSent, double now) {
  inFlight_ = 0;
  if (response.ok() && response.code >= 200 && response.code < 300) {
    // Events dropped while the batch was out are already gone; the rest of
    // the batch is what leaves now.
    while (!outbox_.empty() && outbox_.front().number <= lastSent) outbox_.pop_front();
    delay_ = kIntervalSeconds;
  } else {
    delay_ = std::min(delay_ * 2, kMaxDelaySeconds);
    const std::string why =
        response.message.empty() ? "HTTP status " + std::to_string(response.code) : response.message;
    Log::Warn("Event upload failed (" + why + "); next try in " + std::to_string(static_cast<int>(delay_)) + " s");
  }
  nextAttempt_ = now + delay_;
}

}  // namespace platform::events
