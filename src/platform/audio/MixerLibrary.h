#pragma once
// SDL_mixer, loaded the first time music opens (on the music's opener
// thread): the decoders it pulls in are a dozen shared libraries that the
// start of the game does not need.
#include <SDL_stdinc.h>

#include <string>

typedef struct _Mix_Music Mix_Music;

namespace platform {

struct MixerLibrary {
  // Loaded once per process and kept; null (with the reason) when it cannot be.
  static const MixerLibrary* Get(std::string& error);

  int (*OpenAudio)(int frequency, Uint16 format, int channels, int chunkSize) = nullptr;
  void (*CloseAudio)() = nullptr;
  Mix_Music* (*LoadMUS)(const char* file) = nullptr;
  void (*FreeMusic)(Mix_Music* music) = nullptr;
  int (*PlayMusic)(Mix_Music* music, int loops) = nullptr;
  int (*HaltMusic)() = nullptr;
  void (*PauseMusic)() = nullptr;
  void (*ResumeMusic)() = nullptr;
  int (*VolumeMusic)(int volume) = nullptr;
  int (*PlayingMusic)() = nullptr;
  int (*PausedMusic)() = nullptr;
};

}  // namespace platform
