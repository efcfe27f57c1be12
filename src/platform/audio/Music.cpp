#include "platform/audio/Music.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdint>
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

// Closing goes on another thread; a device opened meanwhile waits for the
// devices given up before it was made, or a driver with one device (the
// dummy one, a phone's) refuses it as already open. Under DeviceMutex.
std::condition_variable closed;
std::uint64_t closesAsked = 0, closesDone = 0;

int DeviceVolume(float volume) {
  if (!(volume >= 0)) volume = 0;  // also NaN
  return static_cast<int>(std::lround(std::min(volume, 1.0f) * SDL_MIX_MAXVOLUME));
}

}  // namespace

struct Music::Device {
  // An SDL thread: SDL frees what it keeps per thread (error texts) only for its own.
  SDL_Thread* opener = nullptr;
  std::uint64_t closesBefore = 0;  // closes asked for before this device
  std::atomic<bool> opened{false};  // the opener is done; result below
  bool openOk = false;
  std::string openError;
  SDL_AudioDeviceID id = 0;
  SDL_AudioSpec spec{};
  // Read by the audio thread, under the device's lock.
  std::unique_ptr<LoopedTrack> track;
  bool playing = false, paused = false;
  int volume = SDL_MIX_MAXVOLUME;
  VoiceQueue voice;
};

Music::Music() : device_(std::make_unique<Device>()) {
  {
    std::lock_guard lock(DeviceMutex());
    device_->closesBefore = closesAsked;
  }
  device_->opener = SDL_CreateThread(
      [](void* device) {
        Open(*static_cast<Device*>(device));
        return 0;
      },
      "music-open", device_.get());
  if (!device_->opener) Open(*device_);  // no threads: open here, late rather than never
}

// A missing device makes SDL wait for its device-watching thread when audio
// stops (about 100 ms with ALSA); here that wait is off the main thread. Only
// the audio subsystem is touched, which the main thread leaves alone.
void Music::Open(Device& device) {
  std::unique_lock lock(DeviceMutex());
  closed.wait(lock, [&device] { return closesDone >= device.closesBefore; });
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    device.openError = std::string("No audio, music is off: ") + SDL_GetError();
    device.opened.store(true, std::memory_order_release);
    return;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = 44100;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = 2048;
  wanted.callback = &Music::Fill;
  wanted.userdata = &device;
  // SDL converts to what the hardware takes, so the format is the one asked for.
  device.id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &device.spec, 0);
  if (device.id == 0) {
    device.openError = std::string("No audio device, music is off: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  } else {
    device.openOk = true;
  }
  device.opened.store(true, std::memory_order_release);
}

// Closing joins the audio thread, which sleeps a buffer's length (about
// 46 ms) between fills; an opening may still be probing drivers.
Music::~Music() {
  {
    std::lock_guard lock(DeviceMutex());
    ++closesAsked;
  }
  Device* device = device_.release();
  SDL_Thread* closer = SDL_CreateThread(&Music::Close, "music-close", device);
  if (closer)
    SDL_DetachThread(closer);
  else
    Close(device);
}

int Music::Close(void* opened) {
  std::unique_ptr<Device> device(static_cast<Device*>(opened));
  if (device->opener) SDL_WaitThread(device->opener, nullptr);
  {
    std::lock_guard lock(DeviceMutex());
    if (device->openOk) {
      SDL_CloseAudioDevice(device->id);
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    ++closesDone;
  }
  closed.notify_all();
  return 0;
}

VoiceQueue& Music::voice() { return device_->voice; }

void Music::Fill(void* opened, Uint8* out, int length) {
  auto* device = static_cast<Device*>(opened);
  SDL_memset(out, device->spec.silence, std::size_t(length));
  if (device->track && device->playing && !device->paused) device->track->Fill(out, length, device->volume);
  device->voice.Mix(out, length);
}

template <class Change>
void Music::Shared(Change change) {
  SDL_LockAudioDevice(device_->id);
  change(*device_);
  SDL_UnlockAudioDevice(device_->id);
  RunWhileSounding();
}

void Music::RunWhileSounding() {
  const Device& d = *device_;
  const bool sounding = (d.track && d.playing && !d.paused) || !d.voice.empty();
  if (sounding == running_) return;
  running_ = sounding;
  SDL_PauseAudioDevice(d.id, sounding ? 0 : 1);
}

void Music::Poll() {
  if (state_ == State::Open) RunWhileSounding();
  if (state_ != State::Opening || !device_->opened.load(std::memory_order_acquire)) return;
  SDL_WaitThread(device_->opener, nullptr);
  device_->opener = nullptr;
  if (!device_->openOk) {
    state_ = State::Off;
    Log::Warn(device_->openError);
    return;
  }
  state_ = State::Open;
  device_->voice.Configure(device_->spec);
  ApplyWanted();
}

void Music::FinishOpening() {
  if (state_ != State::Opening) return;
  SDL_WaitThread(device_->opener, nullptr);
  device_->opener = nullptr;
  Poll();
}

void Music::ApplyWanted() {
  if (wantVolume_ >= 0) device_->volume = wantVolume_;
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
  std::unique_ptr<LoopedTrack> track = LoopedTrack::Load(path, device_->spec, why);
  if (!track) {
    Log::Error("Could not load music " + path + ": " + why);
    return false;
  }
  Shared([&](Device& d) {
    d.track.swap(track);
    d.playing = d.paused = false;
  });
  return true;  // the old track goes here, outside the lock
}

void Music::Play() {
  if (state_ == State::Opening) {
    wantPlaying_ = !wantedTrack_.empty();
    wantPaused_ = false;
    return;
  }
  if (state_ != State::Open || !device_->track) return;
  Shared([](Device& d) {
    d.track->Rewind();
    d.playing = true;
    d.paused = false;
  });
}

void Music::Stop() {
  if (state_ == State::Opening) wantPlaying_ = wantPaused_ = false;
  if (state_ != State::Open) return;
  Shared([](Device& d) { d.playing = d.paused = false; });
}

void Music::Pause() {
  if (state_ == State::Opening) wantPaused_ = wantPlaying_;
  if (state_ != State::Open) return;
  Shared([](Device& d) { d.paused = d.playing; });
}

void Music::Resume() {
  if (state_ == State::Opening) wantPaused_ = false;
  if (state_ != State::Open) return;
  Shared([](Device& d) { d.paused = false; });
}

void Music::SetVolume(float volume) {
  if (state_ == State::Opening) wantVolume_ = DeviceVolume(volume);
  if (state_ != State::Open) return;
  Shared([volume](Device& d) { d.volume = DeviceVolume(volume); });
}

bool Music::playing() const {
  if (state_ == State::Opening) return wantPlaying_;
  return state_ == State::Open && device_->playing;
}

bool Music::paused() const {
  if (state_ == State::Opening) return wantPaused_;
  return state_ == State::Open && device_->paused;
}

}  // namespace platform
