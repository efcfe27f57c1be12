/*
 * Keeps a parent's choices in step across the fields, the stored preferences and the running
 * engine. Load takes the values from the store and remembers the engine and the device's language;
 * each setter then updates its field, writes the store and applies the change at once. A setter
 * called before Load still stores its value, but skips the engine.
 */
#include "foundation/settings/ParentSettings.h"

#include "foundation/localization/LanguageManager.h"
#include "foundation/panels/TextRefresh.h"
#include "foundation/store/PrefsData.h"
#include "platform/Engine.h"

namespace foundation {

void ParentSettings::Load(platform::Engine& engine, platform::SystemLanguage device) {
  engine_ = &engine;
  device_ = device;
  PrefsData& prefs = PrefsData::Instance();
  soundEffects_ = prefs.GetIntInRange(kSoundEffectsKey, 1, 0, 1) == 1;
  calmMotion_ = prefs.GetIntInRange(kCalmMotionKey, 0, 0, 1) == 1;
  language_ = LanguageChoice(prefs.GetIntInRange(kLanguageKey, int(LanguageChoice::System),
                                                 int(LanguageChoice::System), int(LanguageChoice::ChineseTraditional)));
  engine.tweens().SetCalm(calmMotion_);
  // Speech sounds with the effects: their switch mutes it.
  engine.music().voice().SetVolume(soundEffects_ ? 1 : 0);
}

void ParentSettings::SetSoundEffects(bool on) {
  soundEffects_ = on;
  PrefsData::Instance().SetInt(kSoundEffectsKey, on ? 1 : 0);
  if (engine_) engine_->music().voice().SetVolume(on ? 1 : 0);
}

void ParentSettings::SetCalmMotion(bool on) {
  calmMotion_ = on;
  PrefsData::Instance().SetInt(kCalmMotionKey, on ? 1 : 0);
  if (engine_) engine_->tweens().SetCalm(on);
}

void ParentSettings::SetLanguage(LanguageChoice choice) {
  language_ = choice;
  PrefsData::Instance().SetInt(kLanguageKey, int(choice));
  // The field is set first because ShownLanguage reads it, and the table is loaded before the
  // refresh so the texts are redrawn in the new language.
  LanguageManager::Instance().Init(ShownLanguage());
  if (engine_) RefreshTexts(engine_->scene());
}

platform::SystemLanguage ParentSettings::ShownLanguage() const {
  switch (language_) {
    case LanguageChoice::English:
      return platform::SystemLanguage::English;
    case LanguageChoice::ChineseSimplified:
      return platform::SystemLanguage::ChineseSimplified;
    case LanguageChoice::ChineseTraditional:
      return platform::SystemLanguage::ChineseTraditional;
    // System names no language of its own, so it leaves the switch for the device's.
    case LanguageChoice::System:
      break;
  }
  return device_;
}

}  // namespace foundation
