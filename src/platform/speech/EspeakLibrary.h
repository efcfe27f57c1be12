#pragma once
// Debian's libespeak-ng, loaded when the first text is read rather than
// linked: a machine without it plays on silently.
#include <espeak-ng/speak_lib.h>

#include <string>

namespace platform {

struct EspeakLibrary {
  // Loaded once per process and kept; null (with the reason) when it cannot be.
  static const EspeakLibrary* Get(std::string& error);

  int (*Initialize)(espeak_AUDIO_OUTPUT output, int bufferMs, const char* path, int options) = nullptr;
  void (*SetSynthCallback)(t_espeak_callback* callback) = nullptr;
  espeak_ERROR (*SetVoiceByName)(const char* name) = nullptr;
  espeak_ERROR (*SetParameter)(espeak_PARAMETER parameter, int value, int relative) = nullptr;
  espeak_ERROR (*Synth)(const void* text, size_t size, unsigned int position, espeak_POSITION_TYPE type,
                        unsigned int endPosition, unsigned int flags, unsigned int* id, void* userData) = nullptr;
  espeak_ERROR (*Terminate)() = nullptr;
};

}  // namespace platform
