/*
 * Finds SDL_mixer's functions at run time with dlopen and dlsym, so nothing here links against the
 * library. Get hands out one table shared by the whole process; a failed load is remembered too,
 * and later calls return the same error without trying again.
 */
#include "platform/audio/MixerLibrary.h"

#include <dlfcn.h>

#include <type_traits>

namespace platform {

namespace {

struct Loaded {
  MixerLibrary library;
  std::string error;
  bool ok = false;
};

Loaded Load() {
  Loaded out;
  void* handle = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    out.error = std::string("cannot load SDL_mixer: ") + (why ? why : "unknown error");
    return out;
  }
  MixerLibrary& m = out.library;
  bool all = true;
  // Casts each symbol to the type of the member it fills. One null symbol clears all for good, and
  // Get then withholds the whole table, so callers need not test single pointers.
  auto bind = [&](auto& function, const char* name) {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
    all = all && function;
  };
  bind(m.OpenAudio, "Mix_OpenAudio");
  bind(m.CloseAudio, "Mix_CloseAudio");
  bind(m.LoadMUS, "Mix_LoadMUS");
  bind(m.FreeMusic, "Mix_FreeMusic");
  bind(m.PlayMusic, "Mix_PlayMusic");
  bind(m.HaltMusic, "Mix_HaltMusic");
  bind(m.PauseMusic, "Mix_PauseMusic");
  bind(m.ResumeMusic, "Mix_ResumeMusic");
  bind(m.VolumeMusic, "Mix_VolumeMusic");
  bind(m.PlayingMusic, "Mix_PlayingMusic");
  bind(m.PausedMusic, "Mix_PausedMusic");
  out.ok = all;
  if (!all) out.error = "SDL_mixer lacks a function the music needs";
  // Kept loaded: the mixer's audio thread and exit hooks outlive any one Music.
  return out;
}

}  // namespace

const MixerLibrary* MixerLibrary::Get(std::string& error) {
  static const Loaded loaded = Load();  // once, whichever thread asks first
  error = loaded.error;
  return loaded.ok ? &loaded.library : nullptr;
}

}  // namespace platform
