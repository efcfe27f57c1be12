/*
 * Wraps the scene node of one list, which starts hidden and appears only through SetCanvasActive.
 * Cells are parented by the caller to the node that CreateTransform returns.
 */
#include "room/RoomVerticalItem.h"

#include "foundation/helpers/Helper.h"
#include "foundation/panels/DressOpenType.h"
#include "foundation/panels/PanelController.h"
#include "foundation/progress/PlayerProgress.h"
#include "platform/core/Log.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"

namespace room {

// A missing content node is logged and leaves CreateTransform null, so callers must check it. Only
// the Body list looks for the add button.
RoomVerticalItem::RoomVerticalItem(platform::Node& transform, foundation::RoomMoveType type)
    : transform_(transform),
      canvasGroup_(transform.Get<platform::CanvasGroup>()),
      createTransform_(transform.Find("Viewport/Content")) {
  if (!createTransform_) platform::Log::Error("Room list " + transform.Path() + " has no Viewport/Content");
  if (canvasGroup_) foundation::Helper::SetActive(*canvasGroup_, false);
  if (type != foundation::RoomMoveType::Body) return;
  auto* add = transform.Find("Viewport/Content/AddBG/Add");
  if (auto* button = add ? add->Get<platform::ui::Button>() : nullptr)
    button->AddClickListener(&RoomVerticalItem::OnClickAdd);
}

void RoomVerticalItem::SetCanvasActive(bool isShow) {
  if (canvasGroup_) foundation::Helper::SetActive(*canvasGroup_, isShow);
}

void RoomVerticalItem::OnClickAdd() {
  auto& panels = foundation::PanelController::Instance();
  // Set before the switch, so an earlier doll's number is gone by the time the dress-up screen
  // opens; the same 0 goes along as an argument.
  foundation::PlayerProgress::Instance().currentSaveID = 0;
  panels.SwitchTo("RoomPanel", "DressPanel", {foundation::DressOpenType::Create, 0});
}

}  // namespace room
