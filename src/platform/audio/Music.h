#pragma once
// The background music: one track at a time from a file, looped. With no
// audio device (headless, CI) it logs once and every call does nothing, so the
// game runs the same. One Music per process: it owns the mixer.
#include <string>

typedef struct _Mix_Music Mix_Music;

namespace platform {

class Music {
 public:
  Music();
  ~Music();
  Music(const Music&) = delete;
  Music& operator=(const Music&) = delete;

  bool available() const { return open_; }
  // Replaces the loaded track (stopping it); false (and logged) when the file
  // cannot be read or there is no device.
  bool Load(const std::string& path);
  void Play();
  void Stop();
  void Pause();
  void Resume();
  // 0..1, kept across tracks.
  void SetVolume(float volume);
  bool playing() const;
  bool paused() const;

 private:
  bool open_ = false;
  Mix_Music* track_ = nullptr;
};

}  // namespace platform
