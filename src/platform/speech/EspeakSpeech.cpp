/*
 * Passes texts from the caller to one worker thread that runs espeak-ng and queues the sound in
 * Music's voice queue. Speak leaves a job in a single slot under mutex_ and wakes Run, which gives
 * it to Read; Synth then calls back through OnSamples into Deliver. A generation number ties these
 * together: Silence raises it, and synthesis carrying an older one gives up. Where both locks are
 * held, mutex_ is taken before pushMutex_.
 */
#include "platform/speech/EspeakSpeech.h"

#include <SDL.h>

#include <utility>

#include "platform/audio/Music.h"
#include "platform/core/Log.h"
#include "platform/speech/EspeakLibrary.h"

namespace platform {

namespace {
// Synthesis hands over sound in pieces this long, so the first piece is
// heard soon after the tap.
constexpr int kBufferMs = 60;

const char* VoiceFor(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional:
      return EspeakSpeech::kMandarinVoice;
    default:
      return EspeakSpeech::kEnglishVoice;
  }
}
int OnSamples(short* samples, int count, espeak_EVENT* events) {
  auto* self = events ? static_cast<EspeakSpeech*>(events->user_data) : nullptr;
  return self ? self->Deliver(samples, count) : 0;
}
}  // namespace

EspeakSpeech::EspeakSpeech(Music& music) : music_(music) {}

EspeakSpeech::~EspeakSpeech() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
    // Makes a synthesis in progress end at its next Deliver, so the join need not wait for the
    // whole text.
    generation_.fetch_add(1);
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

bool EspeakSpeech::Available() {
  if (!tried_) {
    tried_ = true;
    std::string error;
    library_ = EspeakLibrary::Get(error);
    if (!library_) {
      Log::Info("Reading aloud is off: " + error);
    } else if (!music_.available() && !music_.opening()) {
      Log::Info("Reading aloud is off: no audio device");
      library_ = nullptr;
    } else {
      worker_ = std::thread([this] { Run(); });
    }
  }
  // Can turn from true to false: the engine starts on the worker, which sets failed_ when that
  // goes wrong.
  return library_ && !failed_.load(std::memory_order_acquire);
}

unsigned EspeakSpeech::Silence() {
  // Under the push lock: no sound of the text that ends is queued after this.
  std::lock_guard push(pushMutex_);
  const unsigned generation = generation_.fetch_add(1) + 1;
  music_.voice().Clear();
  lastPushed_.store(-1, std::memory_order_release);
  return generation;
}

void EspeakSpeech::Speak(std::vector<std::string> parts, SystemLanguage language) {
  if (!Available()) return;
  spokenAt_ = SDL_GetTicks64();
  {
    std::lock_guard lock(mutex_);
    // Replaces a job the worker has not taken yet, so only the newest text is read. Silence runs
    // under mutex_ here, so job_ and generation_ change together for the check in Run.
    job_ = Job{std::move(parts), language, Silence()};
    reading_.store(true, std::memory_order_release);
  }
  wake_.notify_all();
}

void EspeakSpeech::Stop() {
  std::lock_guard lock(mutex_);
  job_.reset();
  Silence();
  reading_.store(false, std::memory_order_release);
}

int EspeakSpeech::SoundingPart() const {
  const int heard = music_.voice().soundingMark();
  if (heard >= 0) return heard;
  // Between two parts the queue may run dry while the next is synthesised.
  return reading_.load(std::memory_order_acquire) ? std::max(0, lastPushed_.load(std::memory_order_acquire)) : -1;
}

double EspeakSpeech::lastLatencyMs() const {
  const std::uint64_t first = music_.voice().firstSoundTicks();
  // With Speak at 5000, a first sound at 5080 gives 80; one at 4200 came from an earlier text and
  // gives -1.
  return first == 0 || first < spokenAt_ ? -1 : double(first - spokenAt_);
}

bool EspeakSpeech::StartEngine() {
  rate_ = library_->Initialize(AUDIO_OUTPUT_SYNCHRONOUS, kBufferMs, nullptr, espeakINITIALIZE_DONT_EXIT);
  if (rate_ <= 0) {
    Log::Warn("Reading aloud is off: espeak-ng found no voice data");
    return false;
  }
  library_->SetSynthCallback(&OnSamples);
  library_->SetParameter(espeakRATE, kWordsPerMinute, 0);
  return true;
}

void EspeakSpeech::Run() {
  const bool started = StartEngine();
  // The loop runs even without an engine, so that jobs are still taken and reading_ falls back to
  // false.
  if (!started) failed_.store(true, std::memory_order_release);
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return quit_ || job_; });
      if (quit_) break;
      job = std::move(*job_);
      job_.reset();
    }
    if (started) Read(job);
    std::lock_guard lock(mutex_);
    // Only the latest job may clear the flag; after a newer Speak it has to stay true.
    if (!job_ && generation_.load() == job.generation) reading_.store(false, std::memory_order_release);
  }
  if (started) library_->Terminate();
}

void EspeakSpeech::Read(const Job& job) {
  current_ = job.generation;
  const char* voice = VoiceFor(job.language);
  if (library_->SetVoiceByName(voice) != EE_OK) {
    Log::Warn(std::string("Reading aloud: espeak-ng has no voice ") + voice);
    return;
  }
  for (part_ = 0; part_ < int(job.parts.size()); ++part_) {
    if (generation_.load(std::memory_order_acquire) != current_) return;
    const std::string& text = job.parts[std::size_t(part_)];
    // The size counts the closing null. In synchronous mode Synth returns after its last callback,
    // so part_ still names the part being delivered.
    library_->Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, this);
  }
}

int EspeakSpeech::Deliver(const short* samples, int count) {
  std::lock_guard push(pushMutex_);
  // A newer Speak or a Stop ends this text at once.
  if (generation_.load(std::memory_order_acquire) != current_) return 1;
  if (samples && count > 0 && music_.voice().Push(samples, count, rate_, part_))
    lastPushed_.store(part_, std::memory_order_release);
  return 0;
}

}  // namespace platform
