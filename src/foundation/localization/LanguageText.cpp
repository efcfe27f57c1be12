/*
 * Looks its id up afresh on each Apply, so calling that again after a language change is enough to
 * update the node.
 */
#include "foundation/localization/LanguageText.h"

#include "foundation/localization/LanguageManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"

namespace foundation {

void LanguageText::Apply() {
  auto* text = node().Get<platform::ui::Text>();
  if (!text) {
    platform::Log::Warn("LanguageText without a Text at " + node().Path());
    return;
  }
  text->SetText(LanguageManager::Instance().Text(id_));
}

}  // namespace foundation
