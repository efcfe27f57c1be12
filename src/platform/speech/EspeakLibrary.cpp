#include "platform/speech/EspeakLibrary.h"

#include <dlfcn.h>

#include <type_traits>

namespace platform {

namespace {

struct Loaded {
  EspeakLibrary library;
  std::string error;
  bool ok = false;
};

Loaded Load() {
  Loaded out;
  void* handle = dlopen("libespeak-ng.so.1", RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    out.error = std::string("cannot load libespeak-ng: ") + (why ? why : "unknown error");
    return out;
  }
  EspeakLibrary& e = out.library;
  bool all = true;
  auto bind = [&](auto& function, const char* name) {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
    all = all && function;
  };
  bind(e.Initialize, "espeak_Initialize");
  bind(e.SetSynthCallback, "espeak_SetSynthCallback");
  bind(e.SetVoiceByName, "espeak_SetVoiceByName");
  bind(e.SetParameter, "espeak_SetParameter");
  bind(e.Synth, "espeak_Synth");
  bind(e.Terminate, "espeak_Terminate");
  out.ok = all;
  if (!all) out.error = "libespeak-ng lacks a function the game needs";
  return out;
}

}  // namespace

const EspeakLibrary* EspeakLibrary::Get(std::string& error) {
  static const Loaded loaded = Load();
  error = loaded.error;
  return loaded.ok ? &loaded.library : nullptr;
}

}  // namespace platform
