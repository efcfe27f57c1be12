#include "platform/audio/Music.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <mutex>

#include "platform/audio/LoopedTrack.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

// SDL's audio start and stop are not safe to run at once; several engines
// (tests) each open a device from their own thread.
std::mutex& DeviceMutex() {
  static std::mutex mutex;
  return mutex;
}

int DeviceVolume(float volume) {
  if (!(volume >= 0)) volume = 0;  // also NaN
  return static_cast<int>(std::lround(std::min(volume, 1.0f) * SDL_MIX_MAXVOLUME));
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
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    openError_ = std::string("No audio, music is off: ") + SDL_GetError();
    opened_.store(true, std::memory_order_release);
    return;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = 44100;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = 2048;
  wanted.callback = &Music::Fill;
  wanted.userdata = this;
  // SDL converts to what the hardware takes, so the format is the one asked for.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &deviceSpec_, 0);
  if (device_ == 0) {
    openError_ = std::string("No audio device, music is off: ") + SDL_GetError();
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
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Music::Fill(void* music, Uint8* out, int length) {
  auto* self = static_cast<Music*>(music);
  SDL_memset(out, self->deviceSpec_.silence, std::size_t(length));
  if (self->track_ && self->playing_ && !self->paused_) self->track_->Fill(out, length, self->volume_);
  self->voice_.Mix(out, length);
}

template <class Change>
void Music::Shared(Change change) {
  SDL_LockAudioDevice(device_);
  change();
  SDL_UnlockAudioDevice(device_);
  RunWhileSounding();
}

void Music::RunWhileSounding() {
  const bool sounding = (track_ && playing_ && !paused_) || !voice_.empty();
  if (sounding == running_) return;
  running_ = sounding;
  SDL_PauseAudioDevice(device_, sounding ? 0 : 1);
}

void Music::Poll() {
  if (state_ == State::Open) RunWhileSounding();
  if (state_ != State::Opening || !opened_.load(std::memory_order_acquire)) return;
  JoinOpener();
  if (!openOk_) {
    state_ = State::Off;
    Log::Warn(openError_);
    return;
  }
  state_ = State::Open;
  voice_.Configure(deviceSpec_);
  ApplyWanted();
}

void Music::FinishOpening() {
  if (state_ != State::Opening) return;
  JoinOpener();
  Poll();
}

void Music::ApplyWanted() {
  if (wantVolume_ >= 0) volume_ = wantVolume_;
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
  std::string why;
  std::unique_ptr<LoopedTrack> track = LoopedTrack::Load(path, deviceSpec_, why);
  if (!track) {
    Log::Error("Could not load music " + path + ": " + why);
    return false;
  }
  Shared([&] {
    track_.swap(track);
    playing_ = paused_ = false;
  });
  return true;  // the old track goes here, outside the lock
}

void Music::Play() {
  if (state_ == State::Opening) {
    wantPlaying_ = !wantedTrack_.empty();
    wantPaused_ = false;
    return;
  }
  if (state_ != State::Open || !track_) return;
  Shared([this] {
    track_->Rewind();
    playing_ = true;
    paused_ = false;
  });
}

void Music::Stop() {
  if (state_ == State::Opening) wantPlaying_ = wantPaused_ = false;
  if (state_ != State::Open) return;
  Shared([this] { playing_ = paused_ = false; });
}

void Music::Pause() {
  if (state_ == State::Opening) wantPaused_ = wantPlaying_;
  if (state_ != State::Open) return;
  Shared([this] { paused_ = playing_; });
}

void Music::Resume() {
  if (state_ == State::Opening) wantPaused_ = false;
  if (state_ != State::Open) return;
  Shared([this] { paused_ = false; });
}

void Music::SetVolume(float volume) {
  if (state_ == State::Opening) wantVolume_ = DeviceVolume(volume);
  if (state_ != State::Open) return;
  Shared([this, volume] { volume_ = DeviceVolume(volume); });
}

bool Music::playing() const {
  if (state_ == State::Opening) return wantPlaying_;
  return state_ == State::Open && playing_;
}

bool Music::paused() const {
  if (state_ == State::Opening) return wantPaused_;
  return state_ == State::Open && paused_;
}

}  // namespace platform
