/*
 * Binds the espeak-ng functions by name at run time and hands them out as one table, or null with
 * an error text when loading did not succeed.
 */
#include "platform/speech/EspeakLibrary.h"

#include "platform/core/SharedLibrary.h"

namespace platform {

namespace {

struct Loaded {
  EspeakLibrary library;
  std::string error;
  bool ok = false;
};

Loaded Load() {
  Loaded out;
  SharedLibrary library("libespeak-ng.so.1", "libespeak-ng");
  EspeakLibrary& e = out.library;
  library.Bind(e.Initialize, "espeak_Initialize");
  library.Bind(e.SetSynthCallback, "espeak_SetSynthCallback");
  library.Bind(e.SetVoiceByName, "espeak_SetVoiceByName");
  library.Bind(e.SetParameter, "espeak_SetParameter");
  library.Bind(e.Synth, "espeak_Synth");
  library.Bind(e.Terminate, "espeak_Terminate");
  out.ok = library.ok();
  out.error = library.error();
  return out;
}

}  // namespace

const EspeakLibrary* EspeakLibrary::Get(std::string& error) {
  // Initialised by the first call alone, so a failure is kept as well and later calls do not try
  // again.
  static const Loaded loaded = Load();
  error = loaded.error;
  return loaded.ok ? &loaded.library : nullptr;
}

}  // namespace platform
