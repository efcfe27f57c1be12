/*
 * Lets a parent change settings and keeps no copy of them. A row's handler writes to the setting's
 * owner, and ShowStates reads the values back from there, so the display follows what was stored.
 * Labels come from SetTexts; both run at set-up and again when the language changes. Backups and
 * the privacy link go through ports, so this code does not know who serves them.
 */
#include "outreach/ParentsPanel.h"

#include <algorithm>
#include <utility>

#include "foundation/Version.h"
#include "foundation/localization/LanguageManager.h"
#include "foundation/localization/TextFormat.h"
#include "foundation/panels/PanelController.h"
#include "foundation/panels/ToastType.h"
#include "foundation/ports/Backups.h"
#include "foundation/ports/Links.h"
#include "foundation/playtime/PlayLimit.h"
#include "foundation/readaloud/ReadAloud.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/tables/CommonData.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/system/Clipboard.h"
#include "platform/ui/Image.h"

namespace outreach {

namespace {
using foundation::LanguageChoice;

// ShowStates tints these buttons by comparing each choice with the stored one. A further language
// needs an entry here and its own Wire call in Inited.
constexpr std::pair<const char*, LanguageChoice> kLanguages[] = {
    {"Rows/Language/System", LanguageChoice::System},
    {"Rows/Language/English", LanguageChoice::English},
    {"Rows/Language/Simplified", LanguageChoice::ChineseSimplified},
    {"Rows/Language/Traditional", LanguageChoice::ChineseTraditional},
};
// A language button not chosen is dimmed.
constexpr platform::Color kChosen{1, 1, 1, 1}, kNotChosen{0.62f, 0.58f, 0.64f, 0.8f};

foundation::ParentSettings& Settings() { return foundation::ParentSettings::Instance(); }
}  // namespace

void ParentsPanel::OnInit() {
  PanelPath = kName;
  readAloud = false;
  panelOrder = foundation::PanelOrder::CanvasWindows;
}

void ParentsPanel::Inited() {
  Wire("Frame/Close", [this] { Close1(); });
  Wire("Rows/Music", [this] { ToggleMusic(); });
  Wire("Rows/Sound", [this] { ToggleSound(); });
  Wire("Rows/Calm", [this] { ToggleCalm(); });
  Wire("Rows/ReadAloud", [this] { NextReadAloud(); });
  Wire("Rows/PlayLimit", [this] { NextPlayLimit(); });
  Wire("Rows/NoPlayAfter", [this] { NextNoPlayAfter(); });
  Wire("Rows/Language/System", [this] { ChooseSystem(); });
  Wire("Rows/Language/English", [this] { ChooseEnglish(); });
  Wire("Rows/Language/Simplified", [this] { ChooseSimplified(); });
  Wire("Rows/Language/Traditional", [this] { ChooseTraditional(); });
  Wire("Rows/Privacy", [this] { OpenPrivacy(); });
  Wire("Rows/Folder/Copy", [this] { CopyFolder(); });
  // Back up and restore belong to the data's own feature; without it the rows stay hidden.
  const foundation::ports::Backups& backups = foundation::ports::Backups::Get();
  // The same two flags decide both visibility and wiring, so a hidden row gets no handler.
  const bool backUp = backups.CanBackUp(), restore = backups.CanRestore();
  if (platform::Node* row = FindNode("Rows/BackUp")) row->SetActive(backUp);
  if (platform::Node* row = FindNode("Rows/Restore")) row->SetActive(restore);
  if (backUp) Wire("Rows/BackUp", [this] { BackUp(); });
  if (restore) Wire("Rows/Restore", [this] { Restore(); });
  // A row alone takes the width of the privacy row.
  platform::Node* privacy = FindNode("Rows/Privacy");
  // Equal flags mean that both rows show or neither does, so no row stands alone. With backUp true
  // and restore false, the lone row is "Rows/BackUp".
  platform::Node* lone = backUp == restore ? nullptr : FindNode(backUp ? "Rows/BackUp" : "Rows/Restore");
  if (lone && privacy) {
    platform::RectTransform& rect = lone->rect();
    // Only the horizontal position and the width come from the privacy row; the lone row keeps its
    // own height and vertical position.
    rect.SetAnchoredPosition({privacy->rect().anchoredPosition().x, rect.anchoredPosition().y});
    rect.SetSizeDelta({privacy->rect().sizeDelta().x, rect.sizeDelta().y});
  }
  // The path is the same in every language, so it is set once here and not in SetTexts.
  SetText("Rows/Folder/Path", engine().paths().persistentData);
  SetTexts();
  ShowStates();
}

// The state words are language texts as well; SetTexts alone would leave "on" and "off" in the
// former language.
void ParentsPanel::OnLanguageChanged() {
  SetTexts();
  ShowStates();
}

void ParentsPanel::ToggleMusic() {
  // The music switch is part of the player's game data, while sound and calm motion belong to
  // ParentSettings.
  foundation::GameData& game = foundation::PlayerProgress::Instance().GameData();
  game.SetMusicSwitch(!game.MusicSwitch());
  ShowStates();
}

void ParentsPanel::ToggleSound() {
  Settings().SetSoundEffects(!Settings().SoundEffects());
  ShowStates();
}

void ParentsPanel::ToggleCalm() {
  Settings().SetCalmMotion(!Settings().CalmMotion());
  ShowStates();
}

void ParentsPanel::NextReadAloud() {
  using foundation::ReadAloud;
  // Steps 0, 1, 2 and back to 0. The 3 must match the number of modes and the length of kReadModes
  // in ShowStates.
  ReadAloud::SetMode(foundation::ReadAloudMode((int(ReadAloud::Mode()) + 1) % 3));
  ShowStates();
}

void ParentsPanel::NextPlayLimit() {
  using foundation::PlayLimit;
  const auto& choices = PlayLimit::kMinuteChoices;
  auto at = std::find(choices.begin(), choices.end(), PlayLimit::LimitMinutes());
  // The last choice wraps to the first, and a stored limit that is not in the list starts there
  // too. The test for end() has to come first, since at + 1 is not valid on it.
  PlayLimit::SetLimitMinutes(at == choices.end() || at + 1 == choices.end() ? choices.front() : *(at + 1));
  ShowStates();
}

void ParentsPanel::NextNoPlayAfter() {
  constexpr int kEarliest = 17, kLatest = 21;
  using foundation::PlayLimit;
  const int hour = PlayLimit::NoPlayAfterHour();
  // Off (-1) goes to 17, then up by one to 21, then back to -1. A stored hour outside that range
  // finds its way in: 9 gives max(10, 17) = 17, and 22 gives -1.
  PlayLimit::SetNoPlayAfterHour(hour < 0 ? kEarliest : hour >= kLatest ? -1 : std::max(hour + 1, kEarliest));
  ShowStates();
}

void ParentsPanel::Choose(LanguageChoice choice) {
  // A tap on the current choice ends here, without setting the language again.
  if (choice == Settings().Language()) return;
  // Refreshes this panel's texts too.
  Settings().SetLanguage(choice);
}

void ParentsPanel::BackUp() {
  foundation::ports::Backups::Get().BackUp();
}

void ParentsPanel::Restore() {
  foundation::ports::Backups::Get().Restore();
}

void ParentsPanel::OpenPrivacy() {
  const foundation::GlobalJsonObject* entry = foundation::CommonData::Instance().GlobalTable.Find(kPrivacyUrlKey);
  // A missing entry and an empty address are treated alike: logged, and no link is opened.
  if (!entry || entry->param1.empty()) {
    platform::Log::Error(std::string("Parents' corner: no privacy policy address (global ") + kPrivacyUrlKey + ")");
    return;
  }
  // Uses the port instead of opening the address directly, so that the link still meets whatever
  // check the game bound there.
  foundation::ports::Links::Get().Open(entry->param1);
}

void ParentsPanel::CopyFolder() {
  const std::string& folder = engine().paths().persistentData;
  // On failure the toast is skipped, so the player is not told of a copy that did not happen.
  if (!platform::SetClipboardText(folder)) {
    platform::Log::Warn("Parents' corner: the clipboard did not take the data folder " + folder);
    return;
  }
  foundation::PanelController::Instance().Open("Toast", {foundation::ToastType::LangID, kCopiedText});
}

void ParentsPanel::SetTexts() {
  // Holds ids, not words, so the table can be static and a language change only needs another pass
  // over it. Labels of hidden rows are set too.
  static const std::pair<const char*, int> kTexts[] = {
      {"Frame/Title", kTitleText},          {"Rows/Music/Label", kMusicText},
      {"Rows/Sound/Label", kSoundText},     {"Rows/Calm/Label", kCalmText},
      {"Rows/ReadAloud/Label", kReadAloudText}, {"Rows/PlayLimit/Label", kPlayLimitText},
      {"Rows/NoPlayAfter/Label", kNoPlayAfterText},
      {"Rows/LanguageLabel", kLanguageText}, {"Rows/Language/System/Text", kSystemText},
      {"Rows/BackUp/Text", kBackUpText},    {"Rows/Restore/Text", kRestoreText},
      {"Rows/Privacy/Text", kPrivacyText},  {"Rows/Folder/Label", kFolderText},
      {"Rows/Folder/Copy/Text", kCopyText},
  };
  foundation::LanguageManager& language = foundation::LanguageManager::Instance();
  for (const auto& [path, id] : kTexts) SetText(path, id);
  // Joined by hand because the label is translated and the version is not, which a plain id in the
  // table cannot express.
  SetText("Rows/Version", language.Text(kVersionText) + " " + foundation::VersionText());
}

void ParentsPanel::ShowStates() {
  foundation::LanguageManager& language = foundation::LanguageManager::Instance();
  auto onOff = [&language](bool on) { return language.Text(on ? kOnText : kOffText); };
  SetText("Rows/Music/State", onOff(foundation::PlayerProgress::Instance().GameData().MusicSwitch()));
  SetText("Rows/Sound/State", onOff(Settings().SoundEffects()));
  SetText("Rows/Calm/State", onOff(Settings().CalmMotion()));
  // Indexed by the mode's number, so the order must follow the enum: 0 off, 1 buttons, 2 by
  // itself.
  static constexpr int kReadModes[] = {kOffText, kReadButtonsText, kReadByItselfText};
  SetText("Rows/ReadAloud/State", language.Text(kReadModes[int(foundation::ReadAloud::Mode())]));
  const int minutes = foundation::PlayLimit::LimitMinutes();
  // A limit of 0 means none and reads as off; 30 is filled into the minutes text as "30".
  SetText("Rows/PlayLimit/State", minutes == 0 ? language.Text(kOffText)
                                               : foundation::FormatText(language.Text(kMinutesText), {std::to_string(minutes)}));
  const int hour = foundation::PlayLimit::NoPlayAfterHour();
  // A negative hour means no limit; 17 reads "17:00".
  SetText("Rows/NoPlayAfter/State", hour < 0 ? language.Text(kOffText) : std::to_string(hour) + ":00");
  // Compares the stored choice, not the language in use, so System stays marked as System
  // whichever language it leads to.
  for (auto [path, choice] : kLanguages) {
    if (auto* image = Find<platform::ui::Image>(path))
      image->SetColor(choice == Settings().Language() ? kChosen : kNotChosen);
  }
}

}  // namespace outreach
