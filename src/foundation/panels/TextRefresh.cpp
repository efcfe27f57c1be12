/*
 * Walks the node tree from the scene root, each parent before its children, and reapplies the
 * texts found. The panels are told last, so texts they set in code are not overwritten by the
 * walk.
 */
#include "foundation/panels/TextRefresh.h"

#include "foundation/localization/LanguageText.h"
#include "foundation/panels/PanelController.h"
#include "platform/ads/HouseAdOverlay.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace foundation {

namespace {
void RefreshTree(platform::Node& node) {
  if (auto* text = node.Get<LanguageText>()) text->Apply();
  if (auto* adverts = node.Get<platform::ads::HouseAdOverlay>()) adverts->RefreshTexts();
  for (std::size_t i = 0; i < node.childCount(); ++i) RefreshTree(*node.child(i));
}
}  // namespace

void RefreshTexts(platform::Scene& scene) {
  RefreshTree(scene.root());
  PanelController::Instance().LanguageChanged();
}

}  // namespace foundation
