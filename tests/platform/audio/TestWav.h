#pragma once
// Mono 16-bit WAV files made in memory for the audio tests, and the device
// format that plays them unchanged.
#include <SDL_audio.h>

#include <cstdint>
#include <string>
#include <vector>

namespace platform::testwav {

inline std::string Mono16(const std::vector<std::int16_t>& samples, std::uint32_t rate = 22050) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string wav;
  auto put32 = [&wav](std::uint32_t v) { for (int i = 0; i < 4; ++i) wav += static_cast<char>(v >> (8 * i)); };
  auto put16 = [&wav](std::uint16_t v) { wav += static_cast<char>(v), wav += static_cast<char>(v >> 8); };
  wav += "RIFF";
  put32(36 + dataBytes);
  wav += "WAVEfmt ";
  put32(16), put16(1), put16(1), put32(rate), put32(rate * 2), put16(2), put16(16);
  wav += "data";
  put32(dataBytes);
  for (std::int16_t s : samples) put16(static_cast<std::uint16_t>(s));
  return wav;
}

// The samples' own rate and format: they pass unchanged.
inline SDL_AudioSpec MonoDevice() {
  SDL_AudioSpec spec{};
  spec.freq = 22050;
  spec.format = AUDIO_S16SYS;
  spec.channels = 1;
  return spec;
}

// A tenth of a second of silence.
inline std::string Silent() { return Mono16(std::vector<std::int16_t>(2205, 0)); }

}  // namespace platform::testwav
