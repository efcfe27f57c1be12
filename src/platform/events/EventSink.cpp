/*
 * Builds a timestamped record for each event, appends it to the log file as one line and, while
 * the uploader is active, queues a copy that names the log. The clock is read once per event, so
 * both copies carry the same time.
 */
#include "platform/events/EventSink.h"

#include <cstdio>
#include <ctime>

#include "platform/events/EventUploader.h"

namespace platform::events {

std::string LocalIsoTime(std::chrono::system_clock::time_point t) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
  std::tm local{};
  localtime_r(&seconds, &local);
  const long offset = local.tm_gmtoff;
  // An offset of -12600 seconds gives 210 minutes and prints as "-03:30"; the sign is written
  // separately.
  const long minutes = (offset < 0 ? -offset : offset) / 60;
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02ld:%02ld", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, offset < 0 ? '-' : '+', minutes / 60,
                minutes % 60);
  return text;
}

// `file_` is built from logName_, not from the moved-from parameter, so logName_ must stay
// declared before it.
EventSink::EventSink(const std::string& dataFolder, std::string logName, EventUploader* uploader, Now now,
                     std::uintmax_t limitBytes)
    : logName_(std::move(logName)),
      file_(dataFolder + "/events/" + logName_ + ".jsonl", limitBytes),
      uploader_(uploader),
      now_(now ? std::move(now) : Now([] { return std::chrono::system_clock::now(); })) {}

void EventSink::Write(std::string_view event, const nlohmann::ordered_json& params) {
  nlohmann::ordered_json record;
  record["time"] = LocalIsoTime(now_());
  record["event"] = event;
  record["params"] = params.is_null() ? nlohmann::ordered_json::object() : params;
  // Invalid UTF-8 in a value is replaced, never a reason to lose the line.
  file_.Append(record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
  if (uploader_ && uploader_->active()) {
    // Ordered JSON keeps insertion order, so "log" goes in first.
    nlohmann::ordered_json sent;
    sent["log"] = logName_;
    for (auto& [key, value] : record.items()) sent[key] = value;
    uploader_->Add(std::move(sent));
  }
}

}  // namespace platform::events
