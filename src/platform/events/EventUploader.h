#pragma once
// Sends events to the developer's endpoint: every 30 s it POSTs the oldest
// events still waiting (at most 50, as one JSON array, 10 s time-out). A 2xx
// answer takes them out of the outbox; any other outcome keeps them and the
// next attempt waits twice as long as the last (60 s, 120 s, ... up to
// 10 min) until one succeeds. The outbox holds at most 500 events; beyond
// that the oldest is dropped and counted. Nothing is kept across runs.
// Only https addresses and plain http on this machine are used.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/http/Http.h"

namespace platform::events {

class EventUploader {
 public:
  static constexpr std::size_t kBatchSize = 50;
  static constexpr std::size_t kOutboxCap = 500;
  static constexpr double kIntervalSeconds = 30;
  static constexpr double kTimeoutSeconds = 10;
  static constexpr double kMaxDelaySeconds = 600;

  // An address that is not allowed is logged and nothing is ever sent.
  // extraCaFile: see HttpRequest; it and a shorter time-out are for tests.
  EventUploader(Http& http, std::string endpoint, std::string extraCaFile = {},
                double timeoutSeconds = kTimeoutSeconds);
  ~EventUploader();
  EventUploader(const EventUploader&) = delete;
  EventUploader& operator=(const EventUploader&) = delete;

  bool active() const { return !endpoint_.empty(); }
  void Add(nlohmann::ordered_json event);
  // Called once a frame with the engine's unscaled time in seconds.
  void Tick(double now);

  std::size_t waiting() const { return outbox_.size(); }
  std::uint64_t dropped() const { return dropped_; }
  bool sending() const { return inFlight_ != 0; }
  // Seconds from one attempt to the next as things stand.
  double delay() const { return delay_; }

 private:
  struct Waiting {
    std::uint64_t number;
    nlohmann::ordered_json event;
  };
  void Send(double now);
  void Answered(const HttpResponse& response, std::uint64_t lastSent, double now);

  Http& http_;
  std::string endpoint_, extraCaFile_;
  double timeoutSeconds_;
  std::deque<Waiting> outbox_;
  std::uint64_t nextNumber_ = 1;
  std::uint64_t dropped_ = 0;
  HttpHandle inFlight_ = 0;
  double nextAttempt_ = -1;  // set on the first tick
  double delay_ = kIntervalSeconds;
  double lastNow_ = 0;
};

}  // namespace platform::events
