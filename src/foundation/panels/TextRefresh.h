#pragma once
// Shows a new language without a restart: every LanguageText in the scene
// takes its text again, and every open panel its code-set texts
// (PanelBase::OnLanguageChanged), and the house advert on screen its wording.
namespace platform {
class Scene;
}

namespace foundation {

void RefreshTexts(platform::Scene& scene);

}  // namespace foundation
