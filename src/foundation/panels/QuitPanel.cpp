#include "foundation/panels/QuitPanel.h"

#include "foundation/localization/LanguageManager.h"
#include "platform/Engine.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace foundation {

namespace {

void SetText(platform::Node* node, const std::string& text) {
  if (auto* label = node ? node->Get<platform::ui::Text>() : nullptr) label->SetText(text);
}

void OnTap(platform::Node* node, std::function<void()> action) {
  if (auto* button = node ? node->Get<platform::ui::Button>() : nullptr) button->AddClickListener(std::move(action));
}

}  // namespace

void QuitPanel::OnInit() {
  PanelPath = kName;
  panelOrder = PanelOrder::CanvasWindows;
}

void QuitPanel::Inited() {
  auto& language = LanguageManager::Instance();
  SetText(FindNode("bg/Text"), language.Text(kQuestionText));
  SetText(FindNode("bg/Yes/Text"), language.Text(10018));
  SetText(FindNode("bg/No/Text"), language.Text(10019));
  OnTap(FindNode("bg/Yes"), [this] { engine().RequestQuit(); });
  OnTap(FindNode("bg/No"), [this] { Close(); });
  OnTap(FindNode("bg/Close"), [this] { Close(); });
}

}  // namespace foundation
