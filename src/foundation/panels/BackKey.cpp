#include "foundation/panels/BackKey.h"

#include <array>
#include <string_view>

#include "foundation/panels/PanelBase.h"
#include "foundation/panels/PanelController.h"
#include "foundation/panels/QuitPanel.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"

namespace foundation {

namespace {

// Best first: the buttons that leave a window or screen.
constexpr std::array<std::string_view, 4> kLeaveNames = {"Close", "closeBtn", "Return", "No"};
// A notice or reward window with no leave button is left by taking it in.
constexpr std::array<std::string_view, 3> kTakeNames = {"defaultButton", "YesButton", "mask"};

template <std::size_t N>
int Rank(const platform::Node& node, const std::array<std::string_view, N>& names) {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (node.name() == names[i]) return int(i);
  return -1;
}

template <std::size_t N>
platform::ui::Button* Tappable(platform::Node& node, const std::array<std::string_view, N>& names) {
  if (Rank(node, names) < 0 || !node.activeInHierarchy() || node.destroyPending()) return nullptr;
  auto* button = node.Get<platform::ui::Button>();
  if (!button || !button->isActiveAndEnabled() || !button->IsInteractable()) return nullptr;
  if (!platform::GroupsBlockRaycasts(node) || platform::GroupAlpha(node) <= 0) return nullptr;
  return button;
}

// Drawing order is children after their parent, later siblings on top, so
// the frontmost node is the last one of a pre-order walk.
template <std::size_t N>
platform::Node* Frontmost(platform::Node& node, const std::array<std::string_view, N>& names) {
  if (!node.activeInHierarchy()) return nullptr;
  for (std::size_t i = node.childCount(); i-- > 0;)
    if (platform::Node* found = Frontmost(*node.child(i), names)) return found;
  return Tappable(node, names) ? &node : nullptr;
}

template <std::size_t N>
platform::ui::Button* BestOf(platform::Node& panelRoot, const std::array<std::string_view, N>& names) {
  platform::Node* found = Frontmost(panelRoot, names);
  if (!found) return nullptr;
  platform::Node* best = found;
  if (platform::Node* parent = found->parent()) {
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
      platform::Node* sibling = parent->child(i);
      if (Tappable(*sibling, names) && Rank(*sibling, names) < Rank(*best, names)) best = sibling;
    }
  }
  return best->Get<platform::ui::Button>();
}

// A shown panel that a tap could reach; a toast or a hidden cached panel is not one.
bool Shown(const PanelBase& panel) {
  const platform::Node* root = panel.panelTransform;
  return root && root->activeInHierarchy() && !root->destroyPending() && !panel.isCaching && panel.isModal &&
         platform::GroupAlpha(*root) > 0 && platform::GroupsBlockRaycasts(*root);
}

// Layers are tried from CanvasTips down to Canvas, and within a layer the last child first, as it
// is drawn on top. The panel is returned whether or not it has a leave button, which keeps the key
// from reaching the one beneath.
PanelBase* TopmostPanel() {
  PanelController& panels = PanelController::Instance();
  for (PanelOrder order :
       {PanelOrder::CanvasTips, PanelOrder::CanvasWindows, PanelOrder::CanvasEffect, PanelOrder::Canvas}) {
    platform::Node* layer = panels.Layer(order);
    if (!layer) continue;
    for (std::size_t i = layer->childCount(); i-- > 0;) {
      auto* panel = layer->child(i)->Get<PanelBase>();
      if (panel && Shown(*panel)) return panel;
    }
  }
  return nullptr;
}

}  // namespace

platform::ui::Button* BackButton(platform::Node& panelRoot) {
  if (platform::ui::Button* leave = BestOf(panelRoot, kLeaveNames)) return leave;
  return BestOf(panelRoot, kTakeNames);
}

void PressBack() {
  PanelBase* panel = TopmostPanel();
  if (!panel || !panel->panelTransform) return;
  if (platform::ui::Button* button = BackButton(*panel->panelTransform)) {
    button->Click();
    return;
  }
  // Nowhere to go back to (the title, the room, the age question): the key
  // leaves the game, after asking.
  PanelController::Instance().Open(QuitPanel::kName);
}

}  // namespace foundation
