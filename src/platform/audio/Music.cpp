#include "platform/audio/Music.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace platform {

Music::Music() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warn(std::string("No audio, music is off: ") + SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    Log::Warn(std::string("No audio device, music is off: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
}

Music::~Music() {
  if (!open_) return;
  Mix_HaltMusic();
  Mix_FreeMusic(track_);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Music::Load(const std::string& path) {
  if (!open_) return false;
  Mix_Music* track = Mix_LoadMUS(path.c_str());
  if (!track) {
    Log::Error("Could not load music " + path + ": " + Mix_GetError());
    return false;
  }
  Mix_HaltMusic();
  Mix_FreeMusic(track_);
  track_ = track;
  return true;
}

void Music::Play() {
  if (!open_ || !track_) return;
  if (Mix_PlayMusic(track_, -1) != 0) Log::Error(std::string("Could not play music: ") + Mix_GetError());
}

void Music::Stop() {
  if (open_) Mix_HaltMusic();
}

void Music::Pause() {
  if (open_) Mix_PauseMusic();
}

void Music::Resume() {
  if (open_) Mix_ResumeMusic();
}

void Music::SetVolume(float volume) {
  if (!open_) return;
  if (!(volume >= 0)) volume = 0;  // also NaN
  Mix_VolumeMusic(static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME)));
}

bool Music::playing() const { return open_ && Mix_PlayingMusic() != 0; }

bool Music::paused() const { return open_ && Mix_PausedMusic() != 0; }

}  // namespace platform
