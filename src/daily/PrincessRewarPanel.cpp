/*
 * Shows one doll with a line naming it and a button that closes the window. Inited finds the node
 * to draw under; OnShow takes the doll from the open arguments, sets the line and builds the
 * figure there, so it needs Inited to have run first.
 */
#include "daily/PrincessRewarPanel.h"

#include <any>

#include "daily/ResultPrincessPanel.h"
#include "foundation/loading/Assets.h"
#include "foundation/loading/AssetsPath.h"
#include "foundation/localization/WonText.h"
#include "foundation/save/DollView.h"
#include "foundation/save/LocalRoleData.h"
#include "platform/core/Verify.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"

namespace daily {

void PrincessRewarPanel::OnInit() {
  PanelPath = foundation::AssetsPath::PrincessRewarPanel;
  panelOrder = foundation::PanelOrder::CanvasWindows;
}

void PrincessRewarPanel::Inited() {
  CreateTarget = FindNode("BG/Show");
  SetText("BG/YesButton/Text", kCollectText);
  Wire("BG/YesButton", [this] { Close(); }, Press::Instant);
}

void PrincessRewarPanel::OnShow(const foundation::PanelArgs& para) {
  // The pointer form of any_cast gives null instead of throwing when the type differs, so a wrong
  // type and a wrong count fail the same check. The pointer reaches into para and must not outlive
  // this call.
  const auto* doll = para.size() == 1 ? std::any_cast<foundation::LocalRoleData>(&para[0]) : nullptr;
  if (!platform::Verify(doll != nullptr, "PrincessRewarPanel: opened without the kept princess's doll")) return;
  if (auto* won = Find<platform::ui::Text>("BG/Won")) won->SetText(foundation::WonDollText(doll->NickName));
  if (!CreateTarget) return;
  while (CreateTarget->childCount() > 0) CreateTarget->child(0)->Destroy();
  platform::Node* made = foundation::InstantiateTemplate(ResultPrincessPanel::kRoleTemplate, *CreateTarget);
  if (auto* view = made ? made->Get<foundation::DollView>() : nullptr) view->CreateRole(*doll);
}

}  // namespace daily
