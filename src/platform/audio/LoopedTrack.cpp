/*
 * Plays a WAV file through an SDL_AudioStream into a caller's buffer. Load prepares the samples
 * and the converter; Fill then drains converted bytes and feeds in raw samples whenever the
 * converter runs dry, with position_ marking the next ones to feed. Rewind resets both halves of
 * that state together.
 */
#include "platform/audio/LoopedTrack.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

namespace {

// A refill of the converter: small enough to stay near the device's pace.
constexpr Uint32 kFeedFrames = 1024;

}  // namespace

std::unique_ptr<LoopedTrack> LoopedTrack::Load(const std::string& path, const SDL_AudioSpec& device,
                                               std::string& error) {
  std::unique_ptr<LoopedTrack> track(new LoopedTrack());
  SDL_AudioSpec spec{};
  if (!SDL_LoadWAV(path.c_str(), &spec, &track->samples_, &track->size_)) {
    error = SDL_GetError();
    return nullptr;
  }
  const Uint32 frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
  // Cuts a trailing partial frame so that the wrap in Fill lands on a frame start: with 4-byte
  // frames, 1002 bytes become 1000.
  track->size_ -= frameBytes ? track->size_ % frameBytes : track->size_;
  if (track->size_ == 0) {
    error = "the file holds no samples";
    return nullptr;
  }
  track->feedBytes_ = kFeedFrames * frameBytes;
  track->deviceFormat_ = device.format;
  track->converter_ =
      SDL_NewAudioStream(spec.format, spec.channels, spec.freq, device.format, device.channels, device.freq);
  if (!track->converter_) {
    error = SDL_GetError();
    return nullptr;
  }
  return track;
}

LoopedTrack::~LoopedTrack() {
  if (converter_) SDL_FreeAudioStream(converter_);
  SDL_FreeWAV(samples_);
}

void LoopedTrack::Rewind() {
  position_ = 0;
  // Drops audio converted before the rewind, which would otherwise sound first.
  SDL_AudioStreamClear(converter_);
}

void LoopedTrack::Fill(Uint8* out, int length, int volume) {
  if (length <= 0) return;
  if (converted_.size() < std::size_t(length)) converted_.resize(std::size_t(length));
  int got = 0;
  while (got < length) {
    const int n = SDL_AudioStreamGet(converter_, converted_.data() + got, length - got);
    // After a converter error, only the bytes got so far are mixed.
    if (n < 0) break;
    if (n > 0) {
      got += n;
      continue;
    }
    // The converter wants more of the track; at its end it starts again.
    const Uint32 chunk = std::min(feedBytes_, size_ - position_);
    if (SDL_AudioStreamPut(converter_, samples_ + position_, int(chunk)) != 0) break;
    position_ += chunk;
    // Keeps position_ below size_, so the next chunk is never empty and the loop moves on.
    if (position_ == size_) position_ = 0;
  }
  SDL_MixAudioFormat(out, converted_.data(), deviceFormat_, Uint32(got), volume);
}

}  // namespace platform
