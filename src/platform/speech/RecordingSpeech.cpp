/*
 * Keeps each request made while available and steps a pretend playing position through the parts
 * of the latest one.
 */
#include "platform/speech/RecordingSpeech.h"

#include <utility>

#include "platform/core/Log.h"

namespace platform {

void RecordingSpeech::Speak(std::vector<std::string> parts, SystemLanguage language) {
  if (!available_) return;
  if (logs_) {
    std::string said;
    for (const std::string& part : parts) said += (said.empty() ? "" : " | ") + part;
    Log::Info("Headless: would read aloud: " + said);
  }
  sounding_ = parts.empty() ? -1 : 0;
  requests_.push_back({std::move(parts), language});
}

void RecordingSpeech::Advance() {
  if (sounding_ < 0 || requests_.empty()) return;
  // With two parts sounding_ goes 0, 1, then -1, where further calls leave it.
  if (++sounding_ >= int(requests_.back().parts.size())) sounding_ = -1;
}

}  // namespace platform
