/*
 * Shows or hides one list through both its canvas group and its node, and keeps references to the
 * list and to the node that receives its cells.
 */
#include "dressup/DressVerticalItem.h"

#include "foundation/helpers/Helper.h"
#include "platform/core/Log.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Node.h"

namespace dressup {

DressVerticalItem::DressVerticalItem(platform::Node& list) : transform_(list.ref()) {
  platform::Node* content = list.Find("Viewport/Content");
  if (!content) platform::Log::Error(list.Path() + ": no Viewport/Content");
  // Without the content node, cells go directly under the list, so CreateTransform still has a
  // target.
  createTransform_ = content ? content->ref() : list.ref();
  SetCanvasActive(false);
}

void DressVerticalItem::SetCanvasActive(bool active) {
  platform::Node* list = transform_.get();
  if (auto* group = list ? list->Get<platform::CanvasGroup>() : nullptr) foundation::Helper::SetActive(*group, active);
  // Hidden lists also skip layout and drawing.
  if (list) list->SetActive(active);
}

}  // namespace dressup
