#pragma once
// Where one kind of event goes on the desktop: a JSON-lines file under the
// data folder's "events/" and, when the developer set an endpoint, the
// uploader. Each line is {"time": local ISO 8601 with offset, "event",
// "params" in the order given}; the uploaded copy also names its log:
//   {"log": "stats", "time": ..., "event": "app_open", "params": {...}}
#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/events/EventFile.h"

namespace platform::events {

class EventUploader;

// "2026-12-24T09:05:00+01:00".
std::string LocalIsoTime(std::chrono::system_clock::time_point t);

class EventSink {
 public:
  using Now = std::function<std::chrono::system_clock::time_point()>;

  // `logName` is the file's stem ("stats" writes "stats.jsonl"). The uploader
  // may be null and must outlive the sink.
  EventSink(const std::string& dataFolder, std::string logName, EventUploader* uploader, Now now = nullptr,
            std::uintmax_t limitBytes = EventFile::kDefaultLimit);

  void Write(std::string_view event, const nlohmann::ordered_json& params);
  const std::string& path() const { return file_.path(); }

 private:
  std::string logName_;
  EventFile file_;
  EventUploader* uploader_;
  Now now_;
};

}  // namespace platform::events
