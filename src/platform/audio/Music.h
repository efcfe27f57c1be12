#pragma once
// The background music: one track at a time from a file, looped. The device
// opens on a thread of its own, so start-up never waits for it; until it is
// open the calls are remembered and applied when it is (Poll, once a frame).
// With no audio device (headless, CI) it logs once and every call does
// nothing, so the game runs the same. Tracks are Ogg Vorbis (or WAV) files,
// decoded by stb_vorbis and played by SDL alone: no mixer library is loaded.
// Going away never waits for audio: an opening still under way and the
// device's closing end on a thread of their own.
#include <SDL_audio.h>

#include <memory>
#include <string>

#include "platform/audio/VoiceQueue.h"

namespace platform {

class Music {
 public:
  Music();
  ~Music();
  Music(const Music&) = delete;
  Music& operator=(const Music&) = delete;

  // True once the device is open.
  bool available() const { return state_ == State::Open; }
  // True while the device is still being opened.
  bool opening() const { return state_ == State::Opening; }
  // Applies the outcome of the opening when it has come; cheap otherwise.
  void Poll();
  // Waits for the opening to end, then polls (tests and tools).
  void FinishOpening();

  // Replaces the loaded track (stopping it); false (and logged) when the file
  // cannot be read or there is no device. While the device opens, only the
  // file's presence is checked; a track that then fails to load is logged.
  bool Load(const std::string& path);
  void Play();
  void Stop();
  void Pause();
  void Resume();
  // 0..1, kept across tracks.
  void SetVolume(float volume);
  // While the device opens these tell what will happen once it is open.
  bool playing() const;
  bool paused() const;
  // Speech mixed over the music on the same device; it takes pushes once
  // the device is open.
  VoiceQueue& voice();

 private:
  enum class State { Opening, Open, Off };
  // What the opener and the audio thread share; it outlives the Music when
  // a quit leaves the device to close on a thread of its own.
  struct Device;
  static void Open(Device& device);  // on the opener thread
  static int Close(void* device);    // on the closer thread, or here
  bool LoadNow(const std::string& path);
  void ApplyWanted();
  // Runs the device while a track or speech sounds.
  void RunWhileSounding();
  // Changes what the audio thread reads, under the device's lock, then runs
  // the device only while a track sounds.
  template <class Change>
  void Shared(Change change);
  static void Fill(void* device, Uint8* out, int length);  // on the audio thread

  State state_ = State::Opening;
  std::unique_ptr<Device> device_;
  // What was asked while the device opened.
  std::string wantedTrack_;
  bool wantPlaying_ = false, wantPaused_ = false;
  int wantVolume_ = -1;
  bool running_ = false;
};

}  // namespace platform
