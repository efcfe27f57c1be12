/*
 * Passes messages to one process-wide sink, or to stderr while none is set; the helpers for each
 * level go through Write.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace platform::Log {

namespace {
Sink& CurrentSink() {
  // Built on first use, so logging works even during the start-up of other statics.
  static Sink sink;
  return sink;
}
const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

void Write(LogLevel level, std::string_view message) {
  if (auto& sink = CurrentSink()) {
    sink(level, message);
    return;
  }
  // The explicit length is needed because a string_view need not end in a null.
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

void Info(std::string_view message) { Write(LogLevel::Info, message); }
void Warn(std::string_view message) { Write(LogLevel::Warning, message); }
void Error(std::string_view message) { Write(LogLevel::Error, message); }

// Returns the old sink so a caller can put it back; an empty one restores stderr.
Sink SetSink(Sink sink) {
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

}  // namespace platform::Log
