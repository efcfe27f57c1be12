#pragma once
// Spoken sound on its way to the game's audio device: a synthesis thread
// pushes mono 16-bit samples, the device's callback mixes them over the
// music. Each pushed run carries a mark (which text it reads), so the main
// thread can tell which text is heard now. Every member is safe to call from
// any thread.
#include <SDL_audio.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

namespace platform {

class VoiceQueue {
 public:
  VoiceQueue() = default;
  VoiceQueue(const VoiceQueue&) = delete;
  VoiceQueue& operator=(const VoiceQueue&) = delete;

  // The device's format, once it is open; false (nothing is pushed) when it
  // is not 16-bit (Music asks for that, and SDL converts the rest).
  bool Configure(const SDL_AudioSpec& device);
  bool configured() const { return configured_.load(std::memory_order_acquire); }

  // Resamples mono samples at `rate` Hz to the device's rate and channels
  // and queues them under `mark`; false when the queue is not configured.
  bool Push(const std::int16_t* samples, int count, int rate, int mark);
  // Drops what is queued and not yet heard.
  void Clear();
  // 0..1.
  void SetVolume(float volume);

  // The mark of the sound being heard, -1 when the queue is empty.
  int soundingMark() const { return soundingMark_.load(std::memory_order_acquire); }
  bool empty() const { return soundingMark() < 0; }
  // SDL_GetTicks64 when the first sound since the last Clear was mixed; 0
  // until then.
  std::uint64_t firstSoundTicks() const { return firstSoundTicks_.load(std::memory_order_acquire); }

  // On the audio thread: mixes up to `length` bytes into `out`.
  void Mix(Uint8* out, int length);

 private:
  struct Run {
    std::size_t end;  // index in samples_ where the run ends
    int mark;
  };

  std::mutex mutex_;
  SDL_AudioSpec device_{};
  std::atomic<bool> configured_{false};
  // Linear resampling across pushes: the last sample pushed, and where the
  // next output frame falls counting that sample as 0.
  std::int16_t previous_ = 0;
  double position_ = 1;
  std::vector<std::int16_t> samples_;  // in device frames
  std::vector<Run> runs_;
  std::size_t read_ = 0;
  int volume_ = SDL_MIX_MAXVOLUME;
  std::atomic<int> soundingMark_{-1};
  std::atomic<std::uint64_t> firstSoundTicks_{0};
};

}  // namespace platform
