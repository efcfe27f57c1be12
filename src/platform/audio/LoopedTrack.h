#pragma once
// A track (Ogg Vorbis or WAV) held in memory as its decoded samples and
// played round and round in the audio device's format: Fill converts as it
// goes, so only the file's own samples are kept, not a converted copy. Not
// thread-safe; the device's lock guards it.
#include <SDL_audio.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {

class LoopedTrack {
 public:
  // Null (with the reason) when the file is neither an Ogg Vorbis stream nor
  // a WAV SDL can read, holds no samples, or cannot be converted to the
  // device's format. The kind is told by the file's first bytes.
  static std::unique_ptr<LoopedTrack> Load(const std::string& path, const SDL_AudioSpec& device, std::string& error);
  ~LoopedTrack();
  LoopedTrack(const LoopedTrack&) = delete;
  LoopedTrack& operator=(const LoopedTrack&) = delete;

  // Back to the first sample.
  void Rewind();
  // Mixes the next `length` bytes of the track, in the device's format, at
  // `volume` (0..SDL_MIX_MAXVOLUME) into `out`, which holds silence or other
  // sound already. Wraps to the start at the end.
  void Fill(Uint8* out, int length, int volume);

 private:
  LoopedTrack() = default;

  std::vector<Uint8> samples_;
  Uint32 size_ = 0;  // the samples' bytes in whole frames
  Uint32 feedBytes_ = 0;      // what one refill of the converter takes
  Uint32 position_ = 0;
  SDL_AudioFormat deviceFormat_ = 0;
  SDL_AudioStream* converter_ = nullptr;
  std::vector<Uint8> converted_;  // grows to the device's buffer once
};

}  // namespace platform
