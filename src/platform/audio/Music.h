#pragma once
// The background music: one track at a time from a file, looped. The device
// opens on a thread of its own, so start-up never waits for it; until it is
// open the calls are remembered and applied when it is (Poll, once a frame).
// With no audio device (headless, CI) it logs once and every call does
// nothing, so the game runs the same. Tracks are WAV files, played by SDL
// alone: no mixer library and its decoders are loaded.
#include <SDL_audio.h>

#include <atomic>
#include <memory>
#include <string>

#include "platform/audio/VoiceQueue.h"

struct SDL_Thread;

namespace platform {

class LoopedTrack;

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
  VoiceQueue& voice() { return voice_; }

 private:
  enum class State { Opening, Open, Off };
  void Open();  // on the opener thread
  void JoinOpener();
  bool LoadNow(const std::string& path);
  void ApplyWanted();
  // Runs the device while a track or speech sounds.
  void RunWhileSounding();
  // Changes what the audio thread reads, under the device's lock, then runs
  // the device only while a track sounds.
  template <class Change>
  void Shared(Change change);
  static void Fill(void* music, Uint8* out, int length);  // on the audio thread

  State state_ = State::Opening;
  // An SDL thread: SDL frees what it keeps per thread (error texts) only for its own.
  SDL_Thread* opener_ = nullptr;
  std::atomic<bool> opened_{false};  // the opener is done; result below
  bool openOk_ = false;
  std::string openError_;
  SDL_AudioDeviceID device_ = 0;  // set by the opener
  SDL_AudioSpec deviceSpec_{};
  // Shared with the audio thread, under the device's lock.
  std::unique_ptr<LoopedTrack> track_;
  bool playing_ = false, paused_ = false;
  int volume_ = SDL_MIX_MAXVOLUME;
  // What was asked while the device opened.
  std::string wantedTrack_;
  bool wantPlaying_ = false, wantPaused_ = false;
  int wantVolume_ = -1;
  VoiceQueue voice_;
  bool running_ = false;
};

}  // namespace platform
