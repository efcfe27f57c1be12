/*
 * Feeds a VoiceQueue known 16-bit samples and reads back what it mixes, with no sound device
 * involved. The tests push sound with a mark, pull it through Mix as an audio callback would, and
 * check the samples, the mark now heard and the tick of the first sound. Configure comes before
 * Push, which is refused until then.
 */
#include "platform/audio/VoiceQueue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/audio/TestWav.h"

namespace platform {
namespace {

// The buffer starts at zero, so the result is the voice alone. Mix counts in bytes, hence two for
// each sample.
std::vector<std::int16_t> Mix(VoiceQueue& voice, std::size_t samples) {
  std::vector<std::int16_t> out(samples, 0);
  voice.Mix(reinterpret_cast<Uint8*>(out.data()), int(samples * 2));
  return out;
}

TEST(VoiceQueueTest, NothingIsQueuedBeforeTheDeviceIsOpen) {
  VoiceQueue voice;
  const std::vector<std::int16_t> samples(100, 1000);
  EXPECT_FALSE(voice.Push(samples.data(), 100, 22050, 0));
  EXPECT_TRUE(voice.empty());
  EXPECT_EQ(Mix(voice, 10), std::vector<std::int16_t>(10, 0));
}

TEST(VoiceQueueTest, TheMarkHeardFollowsTheSoundAndClearingSilencesIt) {
  VoiceQueue voice;
  ASSERT_TRUE(voice.Configure(testwav::MonoDevice()));
  const std::vector<std::int16_t> first(300, 1000), second(200, 2000);
  ASSERT_TRUE(voice.Push(first.data(), 300, 22050, 0));
  ASSERT_TRUE(voice.Push(second.data(), 200, 22050, 1));
  EXPECT_EQ(voice.soundingMark(), 0);
  EXPECT_EQ(voice.firstSoundTicks(), 0u);
  EXPECT_EQ(Mix(voice, 250), std::vector<std::int16_t>(250, 1000));
  EXPECT_NE(voice.firstSoundTicks(), 0u);
  EXPECT_EQ(voice.soundingMark(), 0);
  // 250 of the first 300 samples are gone, so 50 remain: indices 0 to 49 belong to mark 0 and
  // index 50 starts mark 1.
  std::vector<std::int16_t> across = Mix(voice, 100);
  EXPECT_EQ(across[49], 1000);
  EXPECT_EQ(across[50], 2000);
  EXPECT_EQ(voice.soundingMark(), 1);
  voice.Clear();
  EXPECT_TRUE(voice.empty());
  EXPECT_EQ(voice.firstSoundTicks(), 0u);
  EXPECT_EQ(Mix(voice, 10), std::vector<std::int16_t>(10, 0));
}

TEST(VoiceQueueTest, ItMixesOverWhatIsThereAtItsVolumeAndRunsDryToNoMark) {
  VoiceQueue voice;
  ASSERT_TRUE(voice.Configure(testwav::MonoDevice()));
  voice.SetVolume(0);
  const std::vector<std::int16_t> sound(40, 3000);
  ASSERT_TRUE(voice.Push(sound.data(), 40, 22050, 3));
  std::vector<std::int16_t> out(40, 500);
  voice.Mix(reinterpret_cast<Uint8*>(out.data()), 80);
  EXPECT_EQ(out, std::vector<std::int16_t>(40, 500)) << "muted speech adds nothing";
  EXPECT_TRUE(voice.empty());
  voice.SetVolume(1);
  ASSERT_TRUE(voice.Push(sound.data(), 40, 22050, 4));
  // The buffer still holds 500 from the muted pass, so at full volume each sample becomes 500 +
  // 3000 = 3500.
  voice.Mix(reinterpret_cast<Uint8*>(out.data()), 80);
  EXPECT_EQ(out[0], 3500);
  EXPECT_EQ(voice.soundingMark(), -1) << "everything was heard";
}

TEST(VoiceQueueTest, AnotherRateIsConvertedToTheDevicesRate) {
  VoiceQueue voice;
  SDL_AudioSpec device = testwav::MonoDevice();
  device.freq = 44100;
  device.channels = 2;
  ASSERT_TRUE(voice.Configure(device));
  const std::vector<std::int16_t> sound(2205, 1000);  // 0.1 s
  ASSERT_TRUE(voice.Push(sound.data(), int(sound.size()), 22050, 0));
  // 0.1 s at 44.1 kHz in stereo; the first frame fades in from silence.
  std::vector<std::int16_t> out = Mix(voice, 2 * 4410 + 400);
  // The buffer is 400 samples longer than the converted sound, so the count of nonzero samples
  // shows its true length. The tolerance of 4 leaves room for the fade at the edge.
  std::size_t sounding = 0;
  for (std::int16_t s : out) sounding += s != 0;
  EXPECT_NEAR(double(sounding), 2 * 4410, 4);
}

}  // namespace
}  // namespace platform
