#pragma once
// The few settings a parent changes, kept in the store and read once at start
// and on every change: sound effects (the touch effect and read-aloud
// speech), calm motion (see platform::tween::Motion) and the language. Music
// is the room's own switch, GameData's "MusicSwitch". Each default is the
// game as it plays without the setting.
#include "foundation/core/SingleTon.h"
#include "platform/locale/Locale.h"

namespace platform {
class Engine;
}

namespace foundation {

enum class LanguageChoice : int { System = 0, English = 1, ChineseSimplified = 2, ChineseTraditional = 3 };

class ParentSettings : public SingleTon<ParentSettings> {
 public:
  static constexpr const char* kSoundEffectsKey = "SoundEffects";  // 1 on, 0 off
  static constexpr const char* kCalmMotionKey = "CalmMotion";      // 1 on, 0 off
  static constexpr const char* kLanguageKey = "LanguageChoice";    // a LanguageChoice value

  // Reads the stored settings and applies calm motion to the engine's tweens;
  // `device` is the system's language, which "System" follows.
  void Load(platform::Engine& engine, platform::SystemLanguage device);

  bool SoundEffects() const { return soundEffects_; }
  void SetSoundEffects(bool on);
  bool CalmMotion() const { return calmMotion_; }
  void SetCalmMotion(bool on);
  LanguageChoice Language() const { return language_; }
  // Stores the choice, loads its language table and refreshes the texts on
  // screen.
  void SetLanguage(LanguageChoice choice);
  // The language the game shows: the chosen one, or the system's.
  platform::SystemLanguage ShownLanguage() const;

 private:
  platform::Engine* engine_ = nullptr;
  platform::SystemLanguage device_ = platform::SystemLanguage::English;
  bool soundEffects_ = true;
  bool calmMotion_ = false;
  LanguageChoice language_ = LanguageChoice::System;
};

}  // namespace foundation
