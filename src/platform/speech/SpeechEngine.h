#pragma once
// Reads texts aloud. Kept small and platform-neutral: the desktop's engine
// synthesises into the game's own audio, a browser's would hand the texts to
// its speech synthesis, tests record what was asked. Called on the main
// thread; nothing here waits for speech.
#include <string>
#include <vector>

#include "platform/locale/Locale.h"

namespace platform {

class SpeechEngine {
 public:
  virtual ~SpeechEngine() = default;

  // Whether texts can be read here (an engine, a voice and somewhere to play
  // them). May load the engine on the first call; cheap afterwards.
  virtual bool Available() = 0;
  // Stops what is read now and reads `parts` one after another in
  // `language`; returns at once.
  virtual void Speak(std::vector<std::string> parts, SystemLanguage language) = 0;
  virtual void Stop() = 0;
  // The index of the part heard now; -1 once everything was read or stopped.
  virtual int SoundingPart() const = 0;
};

}  // namespace platform
