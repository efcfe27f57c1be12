#include "platform/audio/Music.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/MixerLibrary.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <mutex>

#include "platform/core/Log.h"

namespace platform {

namespace {

// The mixer's device is one per process and its open and close are not safe
// to run at once; several engines (tests) each open it from their own thread.
std::mutex& DeviceMutex() {
  static std::mutex mutex;
  return mutex;
}

int MixerVolume(float volume) {
  if (!(volume >= 0)) volume = 0;  // also NaN
  return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

Music::Music() {
  opener_ = SDL_CreateThread(
      [](void* music) {
        static_cast<Music*>(music)->Open();
        return 0;
      },
      "music-open", this);
  if (!opener_) Open();  // no threads: open here, late rather than never
}

void Music::JoinOpener() {
  if (opener_) SDL_WaitThread(opener_, nullptr);
  opener_ = nullptr;
}

// A missing device makes SDL wait for its device-watching thread when audio
// stops (about 100 ms with ALSA); here that wait is off the main thread. Only
// the audio subsystem is touched, which the main thread leaves alone.
void Music::Open() {
  std::lock_guard lock(DeviceMutex());
  std::string why;
  mixer_ = MixerLibrary::Get(why);
  if (!mixer_) {
    openError_ = "No audio, music is off: " + why;
  } else if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    openError_ = std::string("No audio, music is off: ") + SDL_GetError();
  } else if (mixer_->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    openError_ = std::string("No audio device, music is off: ") + Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  } else {
    openOk_ = true;
  }
  opened_.store(true, std::memory_order_release);
}

Music::~Music() {
  JoinOpener();
  if (!openOk_) return;
  std::lock_guard lock(DeviceMutex());
  mixer_->HaltMusic();
  mixer_->FreeMusic(track_);
  mixer_->CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Music::Poll() {
  if (state_ != State::Opening || !opened_.load(std::memory_order_acquire)) return;
  JoinOpener();
  if (!openOk_) {
    state_ = State::Off;
    Log::Warn(openError_);
    return;
  }
  state_ = State::Open;
  ApplyWanted();
}

void Music::FinishOpening() {
  if (state_ != State::Opening) return;
  JoinOpener();
  Poll();
}

void Music::ApplyWanted() {
  if (wantVolume_ >= 0) mixer_->VolumeMusic(wantVolume_);
  if (!wantedTrack_.empty() && LoadNow(wantedTrack_) && wantPlaying_) {
    Play();
    if (wantPaused_) Pause();
  }
  wantedTrack_.clear();
}

bool Music::Load(const std::string& path) {
  if (state_ == State::Off) return false;
  if (state_ == State::Open) return LoadNow(path);
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    Log::Error("Could not load music " + path + ": no such file");
    return false;
  }
  wantedTrack_ = path;
  wantPlaying_ = wantPaused_ = false;
  return true;
}

bool Music::LoadNow(const std::string& path) {
  Mix_Music* track = mixer_->LoadMUS(path.c_str());
  if (!track) {
    Log::Error("Could not load music " + path + ": " + Mix_GetError());
    return false;
  }
  mixer_->HaltMusic();
  mixer_->FreeMusic(track_);
  track_ = track;
  return true;
}

void Music::Play() {
  if (state_ == State::Opening) {
    wantPlaying_ = !wantedTrack_.empty();
    wantPaused_ = false;
    return;
  }
  if (state_ != State::Open || !track_) return;
  if (mixer_->PlayMusic(track_, -1) != 0) Log::Error(std::string("Could not play music: ") + Mix_GetError());
}

void Music::Stop() {
  if (state_ == State::Opening) wantPlaying_ = wantPaused_ = false;
  if (state_ == State::Open) mixer_->HaltMusic();
}

void Music::Pause() {
  if (state_ == State::Opening) wantPaused_ = wantPlaying_;
  if (state_ == State::Open) mixer_->PauseMusic();
}

void Music::Resume() {
  if (state_ == State::Opening) wantPaused_ = false;
  if (state_ == State::Open) mixer_->ResumeMusic();
}

void Music::SetVolume(float volume) {
  if (state_ == State::Opening) wantVolume_ = MixerVolume(volume);
  if (state_ == State::Open) mixer_->VolumeMusic(MixerVolume(volume));
}

bool Music::playing() const {
  if (state_ == State::Opening) return wantPlaying_;
  return state_ == State::Open && mixer_->PlayingMusic() != 0;
}

bool Music::paused() const {
  if (state_ == State::Opening) return wantPaused_;
  return state_ == State::Open && mixer_->PausedMusic() != 0;
}

}  // namespace platform
