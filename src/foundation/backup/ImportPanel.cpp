/*
 * Asks the player whether a checked backup should replace the current state. Inited fills in the
 * fixed texts and wires the buttons; OnShow takes the backup out of the panel arguments, holds a
 * shared reference to it and puts its counts and date in the details line. Yes passes that
 * reference on to the import, while No and Close only close the panel.
 */
#include "foundation/backup/ImportPanel.h"

#include <any>

#include "foundation/backup/BackupActions.h"
#include "foundation/localization/LanguageManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace foundation {

namespace {

void SetText(platform::Node* node, std::string text) {
  if (auto* label = node ? node->Get<platform::ui::Text>() : nullptr) label->SetText(std::move(text));
}

// Each placeholder is exactly three characters, and only its first occurrence is replaced; a text
// without it stays as it is. "{0} dolls, {2}" with 4, 9 and "May" becomes "4 dolls, May".
std::string Fill(std::string text, const std::string& a, const std::string& b, const std::string& c) {
  const std::string values[] = {a, b, c};
  for (int i = 0; i < 3; ++i)
    if (auto at = text.find("{" + std::to_string(i) + "}"); at != std::string::npos) text.replace(at, 3, values[i]);
  return text;
}

}  // namespace

void ImportPanel::OnInit() {
  PanelPath = kName;
  panelOrder = PanelOrder::CanvasWindows;
}

void ImportPanel::Inited() {
  auto& language = LanguageManager::Instance();
  SetText(FindNode("bg/Text"), language.Text(kQuestionText));
  SetText(FindNode("bg/Yes/Text"), language.Text(10018));
  SetText(FindNode("bg/No/Text"), language.Text(10019));
  auto onTap = [](platform::Node* node, std::function<void()> action) {
    if (auto* button = node ? node->Get<platform::ui::Button>() : nullptr) button->AddClickListener(std::move(action));
  };
  onTap(FindNode("bg/Yes"), [this] {
    // The move leaves contents_ null, so a second tap would close the panel without starting
    // another import.
    auto contents = std::move(contents_);
    Close();
    if (contents) BackupActions::ImportInGame(engine(), std::move(contents));
  });
  onTap(FindNode("bg/No"), [this] { Close(); });
  onTap(FindNode("bg/Close"), [this] { Close(); });
}

void ImportPanel::OnShow(const PanelArgs& para) {
  // The pointer form of any_cast gives null on another type instead of throwing. The type must
  // match exactly: a shared_ptr to a non-const BackupContents is refused too.
  const auto* contents = para.empty() ? nullptr : std::any_cast<std::shared_ptr<const BackupContents>>(&para[0]);
  if (!contents || !*contents) {
    platform::Log::Error("ImportPanel: wants the checked backup");
    Close();
    return;
  }
  contents_ = *contents;
  SetText(FindNode("bg/Info"), Fill(LanguageManager::Instance().Text(kDetailsText), std::to_string(contents_->dolls.size()),
                                    std::to_string(contents_->roomItems), contents_->date));
}

}  // namespace foundation
