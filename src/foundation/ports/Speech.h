#pragma once
// Reading texts aloud for the speaker buttons. The composition root binds
// the platform's speech engine (espeak-ng on the desktop) through
// SpeechOnEngine; a test binds a recording one. Unbound, nothing can be
// read and the speakers stay hidden.
#include <string>
#include <vector>

#include "foundation/ports/Port.h"
#include "platform/speech/SpeechEngine.h"

namespace foundation::ports {

class Speech : public Port<Speech> {
 public:
  // See platform::SpeechEngine.
  virtual bool Available() = 0;
  virtual void Speak(std::vector<std::string> parts, platform::SystemLanguage language) = 0;
  virtual void Stop() = 0;
  virtual int SoundingPart() const = 0;

  static Speech& Null();
};

// The port on a platform speech engine, which must outlive it.
class SpeechOnEngine final : public Speech {
 public:
  explicit SpeechOnEngine(platform::SpeechEngine& engine) : engine_(engine) {}
  bool Available() override { return engine_.Available(); }
  void Speak(std::vector<std::string> parts, platform::SystemLanguage language) override {
    engine_.Speak(std::move(parts), language);
  }
  void Stop() override { engine_.Stop(); }
  int SoundingPart() const override { return engine_.SoundingPart(); }

 private:
  platform::SpeechEngine& engine_;
};

}  // namespace foundation::ports
