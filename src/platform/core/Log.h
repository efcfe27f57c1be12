#pragma once
// The one log of the game. Messages quoted by the game's behaviour are passed
// through unchanged; tests install a sink to read them.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

namespace Log {
void Info(std::string_view message);
void Warn(std::string_view message);
void Error(std::string_view message);
void Write(LogLevel level, std::string_view message);

// Replaces where messages go (stderr by default); returns the previous sink.
using Sink = std::function<void(LogLevel, std::string_view)>;
Sink SetSink(Sink sink);
}  // namespace Log

}  // namespace platform
