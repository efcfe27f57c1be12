/*
 * Shows what a checked backup holds and starts the import on "Yes". OnShow stores the backup in
 * contents_, and the "Yes" handler wired by Inited takes it out again.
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

// Replaces the first {0}, {1} and {2}, each 3 characters long; a placeholder the text lacks is
// skipped.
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
  SetText("bg/Text", kQuestionText);
  SetText("bg/Yes/Text", 10018);
  SetText("bg/No/Text", 10019);
  Wire(
      "bg/Yes",
      [this] {
        // Moving leaves contents_ null, so a second press cannot start a second import.
        auto contents = std::move(contents_);
        Close();
        if (contents) BackupActions::ImportInGame(engine(), std::move(contents));
      },
      Press::Instant);
  Wire("bg/No", [this] { Close(); }, Press::Instant);
  Wire("bg/Close", [this] { Close(); }, Press::Instant);
}

void ImportPanel::OnShow(const PanelArgs& para) {
  // The pointer form of any_cast gives null for another type instead of throwing; the const inside
  // the shared_ptr must match too.
  const auto* contents = para.empty() ? nullptr : std::any_cast<std::shared_ptr<const BackupContents>>(&para[0]);
  if (!contents || !*contents) {
    platform::Log::Error("ImportPanel: wants the checked backup");
    Close();
    return;
  }
  contents_ = *contents;
  SetText("bg/Info", Fill(LanguageManager::Instance().Text(kDetailsText), std::to_string(contents_->dolls.size()),
                                    std::to_string(contents_->roomItems), contents_->date));
}

}  // namespace foundation
