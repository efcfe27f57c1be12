#pragma once
// Reading aloud with Debian's espeak-ng, synthesised on a thread of its own
// into the game's audio device (Music's voice queue), so the music's device
// and the speech volume apply and a frame never waits. The library is
// loaded by the first Available(); the engine starts on the thread then.
// Without the library, its voice data or an audio device, Available() is
// false and nothing is read.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/speech/SpeechEngine.h"

namespace platform {

class Music;
struct EspeakLibrary;

class EspeakSpeech : public SpeechEngine {
 public:
  // English and Mandarin voices of espeak-ng, slowed for young listeners.
  // Debian's "cmn" (1.51) reads characters missing from its short list as
  // pinyin spelt in English ("hao two"); the pinyin voice reads simplified
  // and traditional characters with their tones.
  static constexpr const char* kEnglishVoice = "en-us";
  static constexpr const char* kMandarinVoice = "cmn-latn-pinyin";
  static constexpr int kWordsPerMinute = 145;

  explicit EspeakSpeech(Music& music);
  ~EspeakSpeech() override;
  EspeakSpeech(const EspeakSpeech&) = delete;
  EspeakSpeech& operator=(const EspeakSpeech&) = delete;

  bool Available() override;
  void Speak(std::vector<std::string> parts, SystemLanguage language) override;
  void Stop() override;
  int SoundingPart() const override;

  // Milliseconds from the last Speak to its first sound in the device; -1
  // until it sounded.
  double lastLatencyMs() const;

  // The synthesis callback's way in: queues the samples; 1 when the text
  // was stopped and synthesis should end.
  int Deliver(const short* samples, int count);

 private:
  struct Job {
    std::vector<std::string> parts;
    SystemLanguage language;
    unsigned generation;
  };
  // Ends what is read and heard now; the new generation.
  unsigned Silence();
  void Run();  // the synthesis thread
  bool StartEngine();
  void Read(const Job& job);

  Music& music_;
  const EspeakLibrary* library_ = nullptr;
  bool tried_ = false;
  std::atomic<bool> failed_{false};
  std::thread worker_;
  std::mutex mutex_;
  std::condition_variable wake_;
  // Held while a sound is queued, and while a text is silenced.
  std::mutex pushMutex_;
  std::optional<Job> job_;
  bool quit_ = false;
  // Bumped by every Speak and Stop: synthesis of an older job aborts.
  std::atomic<unsigned> generation_{0};
  std::atomic<bool> reading_{false};  // a job is being synthesised
  std::atomic<int> lastPushed_{-1};
  int rate_ = 0;       // the engine's sample rate, on the thread
  unsigned current_ = 0;  // the generation being synthesised, on the thread
  int part_ = 0;          // the part being synthesised, on the thread
  std::uint64_t spokenAt_ = 0;  // SDL_GetTicks64 of the last Speak
};

}  // namespace platform
