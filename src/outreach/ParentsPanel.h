#pragma once
// The parents' corner, reached only through the grown-up check
// (foundation::ParentsCorner::Open): music, sound effects, calm motion and
// the language, reading aloud and the play-time limit, each applied at once; back up and restore when main bound
// them; the privacy policy; the game's version and its data folder, which a
// button copies.
#include "foundation/panels/PanelBase.h"
#include "foundation/settings/ParentSettings.h"

namespace outreach {

class ParentsPanel : public foundation::PanelBase {
 public:
  static constexpr const char* kName = "ParentsPanel";
  static constexpr int kButtonText = 11080;
  static constexpr int kTitleText = 11081;
  static constexpr int kMusicText = 11082;
  static constexpr int kSoundText = 11083;
  static constexpr int kCalmText = 11084;
  static constexpr int kLanguageText = 11085;
  static constexpr int kSystemText = 11086;
  static constexpr int kOnText = 11087;
  static constexpr int kOffText = 11088;
  static constexpr int kBackUpText = 11089;
  static constexpr int kRestoreText = 11090;
  static constexpr int kVersionText = 11091;
  static constexpr int kFolderText = 11092;
  static constexpr int kCopyText = 11093;
  static constexpr int kCopiedText = 11094;
  static constexpr int kPrivacyText = 10950;
  static constexpr int kReadAloudText = 11205;
  static constexpr int kReadButtonsText = 11206;
  static constexpr int kReadByItselfText = 11207;
  static constexpr int kPlayLimitText = 11208;
  static constexpr int kMinutesText = 11209;
  static constexpr int kNoPlayAfterText = 11210;
  static constexpr const char* kPrivacyUrlKey = "PrivacyURL";

  void OnInit() override;
  void Inited() override;
  void OnLanguageChanged() override;

 private:
  void ToggleMusic();
  void ToggleSound();
  void ToggleCalm();
  // Each tap moves to the next choice: off, buttons, by itself; off, 15 to
  // 60 minutes a day; off, 17:00 to 21:00.
  void NextReadAloud();
  void NextPlayLimit();
  void NextNoPlayAfter();
  void ChooseSystem() { Choose(foundation::LanguageChoice::System); }
  void ChooseEnglish() { Choose(foundation::LanguageChoice::English); }
  void ChooseSimplified() { Choose(foundation::LanguageChoice::ChineseSimplified); }
  void ChooseTraditional() { Choose(foundation::LanguageChoice::ChineseTraditional); }
  void Choose(foundation::LanguageChoice choice);
  void BackUp();
  void Restore();
  void OpenPrivacy();
  void CopyFolder();
  void Close1() { Close(); }

  void SetTexts();
  // The on/off words and the chosen language's mark.
  void ShowStates();
};

}  // namespace outreach
