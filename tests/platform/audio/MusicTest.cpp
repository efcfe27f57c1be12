/*
 * Runs Music through loading, playing, pausing and stopping in three situations: with the device
 * open, while it is still opening, and with no device to open. The device is chosen by SDL through
 * the SDL_AUDIODRIVER environment variable, which the last test changes and puts back.
 * FinishOpening is the point after which available() gives the final answer.
 */
#include "platform/audio/Music.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "platform/audio/TestWav.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ScratchFolder.h"

namespace platform {
namespace {

TEST(MusicTest, PlaysStopsPausesAndResumes) {
  ScratchFolder folder;
  ASSERT_TRUE(WriteFileAtomically(folder / "bgm.wav", testwav::Silent()));
  Music music;
  music.FinishOpening();
  ASSERT_TRUE(music.available()) << "SDL_AUDIODRIVER=dummy gives a device";
  // A failed load leaves nothing to play, so the Play that follows must not report playing.
  EXPECT_FALSE(music.Load(folder / "missing.ogg"));
  music.Play();
  EXPECT_FALSE(music.playing()) << "nothing loaded yet";

  ASSERT_TRUE(music.Load(folder / "bgm.wav"));
  music.SetVolume(0.5f);
  music.Play();
  EXPECT_TRUE(music.playing());
  music.Pause();
  EXPECT_TRUE(music.paused());
  music.Resume();
  EXPECT_FALSE(music.paused());
  EXPECT_TRUE(music.playing());
  music.Stop();
  EXPECT_FALSE(music.playing());
  music.Play();
  EXPECT_TRUE(music.playing()) << "played again after a stop";
}

TEST(MusicTest, CallsMadeWhileTheDeviceOpensApplyOnceItIs) {
  ScratchFolder folder;
  ASSERT_TRUE(WriteFileAtomically(folder / "bgm.wav", testwav::Silent()));
  Music music;  // opening until polled, however fast the device is
  EXPECT_TRUE(music.opening());
  // A missing file is refused at once, even before there is a device to play on.
  EXPECT_FALSE(music.Load(folder / "missing.ogg"));
  ASSERT_TRUE(music.Load(folder / "bgm.wav"));
  music.SetVolume(0.5f);
  music.Play();
  music.Pause();
  // Pausing does not end playing: both flags hold together, before the device is open and after.
  EXPECT_TRUE(music.playing());
  EXPECT_TRUE(music.paused());
  music.FinishOpening();
  ASSERT_TRUE(music.available());
  EXPECT_TRUE(music.playing());
  EXPECT_TRUE(music.paused());
}

TEST(MusicTest, WithoutADeviceEveryCallIsHarmless) {
  const char* previous = getenv("SDL_AUDIODRIVER");
  // Copied into a string because the pointer from getenv may no longer be valid once setenv
  // changes the variable.
  const std::string saved = previous ? previous : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    // The inner block ends the life of Music before the variable is restored, so the whole of it
    // runs under the driver name that does not exist.
    ScratchFolder folder;
    ASSERT_TRUE(WriteFileAtomically(folder / "bgm.wav", testwav::Silent()));
    Music music;
    music.FinishOpening();
    EXPECT_FALSE(music.available());
    EXPECT_FALSE(music.Load(folder / "bgm.wav"));
    music.Play();
    music.SetVolume(1);
    music.Pause();
    music.Resume();
    music.Stop();
    EXPECT_FALSE(music.playing());
  }
  // A variable that was not set is removed again instead of being left set to an empty value.
  if (previous)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace platform
