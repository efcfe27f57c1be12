#pragma once
// A speech engine that reads nothing aloud: it keeps what it was asked to
// read, for tests and headless runs (which log it). The part "heard" stays
// on the first until Advance moves it on.
#include <string>
#include <vector>

#include "platform/speech/SpeechEngine.h"

namespace platform {

class RecordingSpeech : public SpeechEngine {
 public:
  struct Request {
    std::vector<std::string> parts;
    SystemLanguage language;
  };

  explicit RecordingSpeech(bool available = true, bool logs = false) : available_(available), logs_(logs) {}

  bool Available() override { return available_; }
  void Speak(std::vector<std::string> parts, SystemLanguage language) override;
  void Stop() override { sounding_ = -1; }
  int SoundingPart() const override { return sounding_; }

  // The next part is heard; after the last, nothing.
  void Advance();
  void SetAvailable(bool available) { available_ = available; }
  const std::vector<Request>& requests() const { return requests_; }

 private:
  bool available_;
  bool logs_;
  std::vector<Request> requests_;
  int sounding_ = -1;
};

}  // namespace platform
