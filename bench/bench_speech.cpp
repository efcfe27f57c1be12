// Time from a tap on a speaker button (Speak) to the first sound mixed into
// the audio device, with Debian's espeak-ng through the game's own audio;
// the first reading includes loading the library and its voice data. Run
// with a sound card, or SDL_AUDIODRIVER=dummy (the device's callback then
// runs on SDL's timer, as with a card). Figures only, never a pass or fail.
#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/audio/Music.h"
#include "platform/speech/EspeakSpeech.h"

namespace {

struct Sample {
  const char* name;
  platform::SystemLanguage language;
  std::vector<std::string> parts;
};

struct Timing {
  double queued = -1;  // the first synthesised sound is in the device's queue
  double heard = -1;   // the device has mixed it
};

// From the tap until the first sound, or -1 after three seconds.
Timing TimeToFirstSound(platform::Music& music, platform::EspeakSpeech& speech, const Sample& sample) {
  const Uint64 start = SDL_GetTicks64();
  speech.Speak(sample.parts, sample.language);
  Timing timing;
  while (speech.lastLatencyMs() < 0 && SDL_GetTicks64() - start < 3000) {
    if (timing.queued < 0 && music.voice().soundingMark() >= 0) timing.queued = double(SDL_GetTicks64() - start);
    music.Poll();  // as each frame does: runs the device once sound is queued
    SDL_Delay(1);
  }
  timing.heard = speech.lastLatencyMs();
  // Lets the whole text play before the next, as a child would hear it.
  while (speech.SoundingPart() >= 0 && SDL_GetTicks64() - start < 15000) {
    music.Poll();
    SDL_Delay(5);
  }
  return timing;
}

}  // namespace

int main() {
  if (SDL_Init(SDL_INIT_TIMER) != 0) return 1;
  {
    platform::Music music;
    music.FinishOpening();
    platform::EspeakSpeech speech(music);
    const Uint64 load = SDL_GetTicks64();
    if (!speech.Available()) {
      std::printf("no speech engine here (library, voice data or audio device missing)\n");
      return 0;
    }
    const Sample samples[] = {
        {"English window", platform::SystemLanguage::English, {"Time for a break!", "Your dolls are saved. See you soon!"}},
        {"Simplified Chinese window", platform::SystemLanguage::ChineseSimplified, {"该休息一下啦！", "再玩15分钟"}},
        {"Traditional Chinese window", platform::SystemLanguage::ChineseTraditional, {"該休息一下囉！", "簽到 第1天"}},
    };
    std::printf("library loaded in %llu ms (the engine starts on its thread)\n",
                (unsigned long long)(SDL_GetTicks64() - load));
    std::printf("%-28s %12s %12s %12s %12s\n", "text", "1st queued", "1st heard", "2nd queued", "2nd heard");
    for (const Sample& sample : samples) {
      const Timing first = TimeToFirstSound(music, speech, sample);
      const Timing again = TimeToFirstSound(music, speech, sample);
      std::printf("%-28s %12.0f %12.0f %12.0f %12.0f\n", sample.name, first.queued, first.heard, again.queued,
                  again.heard);
    }
    std::printf("(ms from the tap; the device is %d samples at %d Hz)\n", 2048, 44100);
  }
  SDL_Quit();
  return 0;
}
