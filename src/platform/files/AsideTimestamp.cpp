/*
 * Joins the local time to the second with the nanoseconds of the same clock reading, so both parts
 * belong together.
 */
#include "platform/files/AsideTimestamp.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace platform {

std::string AsideTimestamp() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count() % 1000000000;
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[48];
  const std::size_t length = std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  // Padded to nine digits: 5 ns gives ".000000005", which keeps names in order as text.
  std::snprintf(text + length, sizeof text - length, ".%09lld", static_cast<long long>(nanos));
  return text;
}

}  // namespace platform
