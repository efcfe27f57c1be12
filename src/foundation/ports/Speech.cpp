/*
 * Supplies the silent voice used while none is bound; SoundingPart returns -1, which SpeakerButton
 * takes as finished and drops its highlight.
 */
#include "foundation/ports/Speech.h"

namespace foundation::ports {

namespace {

class NoSpeech final : public Speech {
 public:
  bool Available() override { return false; }
  void Speak(std::vector<std::string>, platform::SystemLanguage) override {}
  void Stop() override {}
  int SoundingPart() const override { return -1; }
};

}  // namespace

Speech& Speech::Null() {
  static NoSpeech none;
  return none;
}

}  // namespace foundation::ports
