/*
 * Fills placeholders in language texts and puts captions on nodes.
 */
#include "wheelwish/Captions.h"

#include "foundation/localization/LanguageManager.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"

namespace wheelwish {

namespace {

// The search resumes behind the inserted value, so a value containing its own marker cannot loop
// forever. An empty `marker` is not allowed.
void Replace(std::string& text, std::string_view marker, std::string_view value) {
  for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
    text.replace(at, marker.size(), value);
}

}  // namespace

std::string FormatText(int id, std::string_view arg0, std::string_view arg1) {
  std::string text = foundation::LanguageManager::Instance().Text(id);
  Replace(text, "{0}", arg0);
  Replace(text, "{1}", arg1);
  return text;
}

void SetText(platform::Node* node, std::string text) {
  if (!node) return;
  if (auto* label = node->Get<platform::ui::Text>()) label->SetText(std::move(text));
}

}  // namespace wheelwish
