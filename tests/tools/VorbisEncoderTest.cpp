#include "pipeline/VorbisEncoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "platform/audio/LoopedTrack.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ScratchFolder.h"

#define STB_VORBIS_HEADER_ONLY
#include "stb_vorbis.h"

using pipeline::VorbisEncoder;

namespace {

constexpr int kRate = 22050;

std::vector<std::int16_t> Tone(size_t count) {
  std::vector<std::int16_t> samples(count);
  for (size_t i = 0; i < count; ++i)
    samples[i] = std::int16_t(std::lround(8000 * std::sin(2 * std::numbers::pi * 440 * double(i) / kRate)));
  return samples;
}

// The loop must come back with exactly its samples, or it would drift or
// click at the join; the lossy encoding may only move each one a little.
TEST(VorbisEncoder, GivesBackTheLoopSampleForSample) {
  for (size_t count : {size_t(1000), size_t(4 * kRate + 7)}) {
    const std::vector<std::int16_t> tone = Tone(count);
    const std::string ogg = VorbisEncoder::Encode(tone, kRate);
    // Past the headers' few kilobytes, a fraction of the WAV.
    if (count > size_t(kRate)) {
      EXPECT_LT(ogg.size(), tone.size() * 2 / 4) << count;
    }
    int channels = 0, rate = 0;
    short* decoded = nullptr;
    const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(ogg.data()), int(ogg.size()),
                                                &channels, &rate, &decoded);
    ASSERT_EQ(frames, int(count));
    EXPECT_EQ(channels, 1);
    EXPECT_EQ(rate, kRate);
    int worst = 0;
    for (size_t i = 0; i < count; ++i) worst = std::max(worst, std::abs(decoded[i] - tone[i]));
    std::free(decoded);
    EXPECT_LT(worst, 1500) << count;
  }
}

// The game's track reader takes the file by its bytes and loops it.
TEST(VorbisEncoder, TheTrackReaderPlaysTheEncodedLoop) {
  ScratchFolder folder;
  const std::vector<std::int16_t> tone = Tone(3000);
  ASSERT_TRUE(platform::WriteFileAtomically(folder / "tone.ogg", VorbisEncoder::Encode(tone, kRate)));
  SDL_AudioSpec device{};
  device.freq = kRate;
  device.format = AUDIO_S16SYS;
  device.channels = 1;
  std::string error;
  auto track = platform::LoopedTrack::Load(folder / "tone.ogg", device, error);
  ASSERT_TRUE(track) << error;
  std::vector<std::int16_t> out(4000, 0);
  track->Fill(reinterpret_cast<Uint8*>(out.data()), int(out.size() * 2), SDL_MIX_MAXVOLUME);
  EXPECT_NEAR(out[1000], tone[1000], 1500);
  EXPECT_NEAR(out[3000 + 500], tone[500], 1500) << "starts again after the last sample";

  ASSERT_TRUE(platform::WriteFileAtomically(folder / "cut.ogg", std::string("OggS but nothing more")));
  EXPECT_EQ(platform::LoopedTrack::Load(folder / "cut.ogg", device, error), nullptr);
  EXPECT_FALSE(error.empty());
}

}  // namespace
