/*
 * Tests a sound track that is read whole from a WAV file, converted to the device's format and
 * then copied into buffers in an endless loop. Each fill goes on from the position the last one
 * left, until a rewind sets it back. A load that fails gives null and an error text.
 */
#include "platform/audio/LoopedTrack.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/audio/TestWav.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ScratchFolder.h"

namespace platform {
namespace {

using testwav::MonoDevice;

// The track counts in bytes, two to each 16-bit sample. The buffer starts as zeros, so what it
// holds afterwards came from the track.
std::vector<std::int16_t> Fill(LoopedTrack& track, std::size_t samples, int volume) {
  std::vector<std::int16_t> out(samples, 0);
  track.Fill(reinterpret_cast<Uint8*>(out.data()), int(samples * 2), volume);
  return out;
}

TEST(LoopedTrackTest, PlaysRoundAndRoundAtTheVolumeAskedFromWhereItWas) {
  ScratchFolder folder;
  std::vector<std::int16_t> ramp;
  // Each sample has a value of its own, so a value tells its position; the highest, 2999 x 8 =
  // 23992, still fits in 16 bits.
  for (int i = 0; i < 3000; ++i) ramp.push_back(std::int16_t(i * 8));
  ASSERT_TRUE(WriteFileAtomically(folder / "ramp.wav", testwav::Mono16(ramp)));
  std::string error;
  auto track = LoopedTrack::Load(folder / "ramp.wav", MonoDevice(), error);
  ASSERT_TRUE(track) << error;

  std::vector<std::int16_t> first = Fill(*track, 2000, SDL_MIX_MAXVOLUME);
  // Only 1000 samples are left, so the track's end falls in the middle of this fill, at index
  // 1000.
  std::vector<std::int16_t> second = Fill(*track, 2000, SDL_MIX_MAXVOLUME);
  EXPECT_EQ(first[0], 0);
  EXPECT_EQ(first[1999], ramp[1999]);
  EXPECT_EQ(second[0], ramp[2000]) << "goes on where the last fill ended";
  EXPECT_EQ(second[999], ramp[2999]);
  EXPECT_EQ(second[1000], ramp[0]) << "starts again after the last sample";
  EXPECT_EQ(second[1999], ramp[999]);

  track->Rewind();
  std::vector<std::int16_t> half = Fill(*track, 2000, SDL_MIX_MAXVOLUME / 2);
  EXPECT_EQ(half[0], 0);
  EXPECT_NEAR(half[1000], ramp[1000] / 2, 1) << "from the start again, at half volume";
}

TEST(LoopedTrackTest, ConvertsToADeviceOfAnotherFormat) {
  ScratchFolder folder;
  ASSERT_TRUE(WriteFileAtomically(folder / "tone.wav", testwav::Mono16(std::vector<std::int16_t>(2205, 8000))));
  SDL_AudioSpec device{};
  device.freq = 44100;
  device.format = AUDIO_S16SYS;
  device.channels = 2;
  std::string error;
  auto track = LoopedTrack::Load(folder / "tone.wav", device, error);
  ASSERT_TRUE(track) << error;
  // Two channels take turns in the buffer, so indexes 2000 and 2001 are the left and right samples
  // of one moment.
  std::vector<std::int16_t> out = Fill(*track, 4096, SDL_MIX_MAXVOLUME);
  // Past the resampler's first samples, both channels carry the tone.
  EXPECT_NEAR(out[2000], 8000, 400);
  EXPECT_NEAR(out[2001], 8000, 400);
}

TEST(LoopedTrackTest, RefusesWhatHoldsNoSamples) {
  ScratchFolder folder;
  ASSERT_TRUE(WriteFileAtomically(folder / "empty.wav", testwav::Mono16({})));
  ASSERT_TRUE(WriteFileAtomically(folder / "text.wav", std::string("not a wave file")));
  // Three ways to have no sound: a wave file without samples, a file of another kind, and no file.
  for (const char* name : {"empty.wav", "text.wav", "missing.wav"}) {
    std::string error;
    EXPECT_EQ(LoopedTrack::Load(folder / name, MonoDevice(), error), nullptr) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
}

}  // namespace
}  // namespace platform
