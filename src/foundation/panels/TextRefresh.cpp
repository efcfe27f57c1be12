#include "foundation/panels/TextRefresh.h"

#include "foundation/localization/LanguageText.h"
#include "foundation/panels/PanelController.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace foundation {

namespace {
void RefreshTree(platform::Node& node) {
  if (auto* text = node.Get<LanguageText>()) text->Apply();
  for (std::size_t i = 0; i < node.childCount(); ++i) RefreshTree(*node.child(i));
}
}  // namespace

void RefreshTexts(platform::Scene& scene) {
  RefreshTree(scene.root());
  PanelController::Instance().LanguageChanged();
}

}  // namespace foundation
