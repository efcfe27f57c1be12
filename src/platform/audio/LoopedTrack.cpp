/*
 * Decodes a whole music file into memory and mixes it endlessly into a device buffer. Load trims
 * the samples to whole frames and makes an SDL stream that converts them to the device's format.
 * Fill drains that stream and, whenever it runs dry, feeds it the next chunk of the track. Rewind
 * and Fill both change position_ and the stream, so they must not run at once.
 */
#include "platform/audio/LoopedTrack.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#define STB_VORBIS_HEADER_ONLY
#include "stb_vorbis.h"

namespace platform {

namespace {

// A refill of the converter: small enough to stay near the device's pace.
constexpr Uint32 kFeedFrames = 1024;

bool LoadWav(const std::string& path, SDL_AudioSpec& spec, std::vector<Uint8>& samples, std::string& error) {
  Uint8* buffer = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &size)) {
    error = SDL_GetError();
    return false;
  }
  // Copied out so that SDL's own buffer can be freed here.
  samples.assign(buffer, buffer + size);
  SDL_FreeWAV(buffer);
  return true;
}

// The whole file decoded at once: a loop of music is small, and the audio
// thread then only copies.
bool LoadVorbis(const std::string& bytes, SDL_AudioSpec& spec, std::vector<Uint8>& samples, std::string& error) {
  int channels = 0, rate = 0;
  short* decoded = nullptr;
  const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()),
                                              &channels, &rate, &decoded);
  if (frames < 0 || !decoded || channels <= 0 || rate <= 0) {
    std::free(decoded);
    error = "not an Ogg Vorbis stream that can be decoded";
    return false;
  }
  const auto* first = reinterpret_cast<const Uint8*>(decoded);
  // A frame holds one sample for each channel: 1000 stereo frames are 1000 * 2 * 2 = 4000 bytes.
  samples.assign(first, first + std::size_t(frames) * std::size_t(channels) * sizeof(short));
  std::free(decoded);
  spec.format = AUDIO_S16SYS;
  spec.channels = Uint8(std::min(channels, 255));
  spec.freq = rate;
  return true;
}

}  // namespace

std::unique_ptr<LoopedTrack> LoopedTrack::Load(const std::string& path, const SDL_AudioSpec& device,
                                               std::string& error) {
  std::unique_ptr<LoopedTrack> track(new LoopedTrack());
  SDL_AudioSpec spec{};
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open the file";
    return nullptr;
  }
  char magic[4] = {};
  in.read(magic, 4);
  if (in.gcount() == 4 && std::memcmp(magic, "OggS", 4) == 0) {
    // The decoder needs the stream from its first byte, including the four just read.
    in.seekg(0);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    if (!LoadVorbis(bytes, spec, track->samples_, error)) return nullptr;
  } else {
    // Files shorter than four bytes come here too; LoadWav opens the path afresh.
    in.close();
    if (!LoadWav(path, spec, track->samples_, error)) return nullptr;
  }
  const Uint32 frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
  track->size_ = Uint32(track->samples_.size());
  // With 4-byte frames, 4099 bytes become 4096, so the wrap falls between frames. A frame size of
  // zero gives size 0, which is refused below, and avoids a modulo by zero.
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
}

void LoopedTrack::Rewind() {
  position_ = 0;
  // Drops sound already converted from the old position, which would otherwise be heard before the
  // track's start.
  SDL_AudioStreamClear(converter_);
}

void LoopedTrack::Fill(Uint8* out, int length, int volume) {
  if (length <= 0) return;
  if (converted_.size() < std::size_t(length)) converted_.resize(std::size_t(length));
  int got = 0;
  while (got < length) {
    const int n = SDL_AudioStreamGet(converter_, converted_.data() + got, length - got);
    // On an error the loop ends early, and only the bytes got so far are mixed.
    if (n < 0) break;
    if (n > 0) {
      got += n;
      continue;
    }
    // The converter wants more of the track; at its end it starts again.
    const Uint32 chunk = std::min(feedBytes_, size_ - position_);
    // With size_ 10000 and feedBytes_ 4096 the chunks are 4096, 4096 and 1808. position_ stays
    // below size_ between refills, so a chunk is never empty.
    if (SDL_AudioStreamPut(converter_, samples_.data() + position_, int(chunk)) != 0) break;
    position_ += chunk;
    // The stream is not flushed here, so the conversion runs straight on from the last sample to
    // the first.
    if (position_ == size_) position_ = 0;
  }
  SDL_MixAudioFormat(out, converted_.data(), deviceFormat_, Uint32(got), volume);
}

}  // namespace platform
