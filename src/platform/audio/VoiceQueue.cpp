/*
 * Resamples pushed mono speech into one growing buffer in the device's format, which the audio
 * callback then mixes and steps through. The buffer, its read index and the run ends move together
 * under one mutex, while the sounding mark and first-sound time are atomics, readable without it.
 * Configure has to succeed before Push accepts anything.
 */
#include "platform/audio/VoiceQueue.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform {

bool VoiceQueue::Configure(const SDL_AudioSpec& device) {
  std::lock_guard lock(mutex_);
  device_ = device;
  configured_.store(device.format == AUDIO_S16SYS && device.channels > 0 && device.freq > 0, std::memory_order_release);
  return configured();
}

bool VoiceQueue::Push(const std::int16_t* samples, int count, int rate, int mark) {
  if (!configured() || count <= 0 || rate <= 0) return configured();
  std::lock_guard lock(mutex_);
  // What was heard already goes, so the buffer does not grow while reading.
  if (read_ > 0 && read_ == samples_.size()) {
    // Run ends are indices into the samples, so all three reset together.
    samples_.clear();
    runs_.clear();
    read_ = 0;
  }
  const double step = double(rate) / device_.freq;
  const std::size_t channels = device_.channels;
  auto at = [&](int i) { return i == 0 ? previous_ : samples[i - 1]; };
  // Index 0 is the previous push's last sample. At 24000 Hz into 48000 the step is 0.5: a first
  // push of 3 samples yields frames at 1, 1.5, 2 and 2.5, and leaves position 0, so the next push
  // starts on the held sample.
  for (; position_ < count; position_ += step) {
    const int i = int(position_);
    const double t = position_ - i;
    const auto value = std::int16_t(std::lround(at(i) * (1 - t) + at(i + 1) * t));
    samples_.insert(samples_.end(), channels, value);
  }
  position_ -= count;
  previous_ = samples[count - 1];
  if (!runs_.empty() && runs_.back().mark == mark)
    runs_.back().end = samples_.size();
  else
    runs_.push_back({samples_.size(), mark});
  if (soundingMark_.load(std::memory_order_relaxed) < 0) soundingMark_.store(mark, std::memory_order_release);
  return true;
}

void VoiceQueue::Clear() {
  std::lock_guard lock(mutex_);
  samples_.clear();
  runs_.clear();
  read_ = 0;
  previous_ = 0;
  // Starts the next push on its own first sample, not on a blend from the zeroed previous one.
  position_ = 1;
  soundingMark_.store(-1, std::memory_order_release);
  firstSoundTicks_.store(0, std::memory_order_release);
}

void VoiceQueue::SetVolume(float volume) {
  // The negated test also turns NaN into 0.
  if (!(volume >= 0)) volume = 0;
  std::lock_guard lock(mutex_);
  volume_ = int(std::lround(std::min(volume, 1.0f) * SDL_MIX_MAXVOLUME));
}

void VoiceQueue::Mix(Uint8* out, int length) {
  std::unique_lock lock(mutex_, std::try_to_lock);
  // The synthesis thread holds the lock only to append: this buffer goes
  // silent rather than the device waiting.
  if (!lock.owns_lock() || read_ >= samples_.size()) return;
  const std::size_t take = std::min(samples_.size() - read_, std::size_t(length) / sizeof(std::int16_t));
  // At least 1, since 0 means nothing has sounded yet.
  if (firstSoundTicks_.load(std::memory_order_relaxed) == 0) firstSoundTicks_.store(std::max<std::uint64_t>(1, SDL_GetTicks64()), std::memory_order_release);
  SDL_MixAudioFormat(out, reinterpret_cast<const Uint8*>(samples_.data() + read_), AUDIO_S16SYS,
                     Uint32(take * sizeof(std::int16_t)), volume_);
  read_ += take;
  // With run ends 100 and 300, reading up to 100 already selects the second run.
  auto run = std::find_if(runs_.begin(), runs_.end(), [this](const Run& r) { return r.end > read_; });
  soundingMark_.store(run == runs_.end() ? -1 : run->mark, std::memory_order_release);
}

}  // namespace platform
