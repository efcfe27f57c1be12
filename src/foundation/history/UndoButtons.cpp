/*
 * Connects a screen's undo and redo callbacks to two buttons and to the keyboard's edit keys. The
 * screen reports what is possible through Show, which changes only the buttons' look and whether
 * they respond. The keys do not consult that state, so the callbacks must cope with having nothing
 * to undo or redo.
 */
#include "foundation/history/UndoButtons.h"

#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"

namespace foundation {

namespace {
platform::CanvasGroup* Wire(platform::Node* node, std::function<void()> action) {
  if (!node) return nullptr;
  if (auto* button = node->Get<platform::ui::Button>()) button->AddClickListener(std::move(action));
  return node->Get<platform::CanvasGroup>();
}
}  // namespace

UndoButtons::UndoButtons(platform::Input& input, platform::Node* undo, platform::Node* redo,
                         std::function<void()> onUndo, std::function<void()> onRedo)
    : input_(input), undo_(undo) {
  undoGroup_ = Wire(undo, onUndo);
  redoGroup_ = Wire(redo, onRedo);
  // The undo node decides for both keys, so without it the redo key does nothing either.
  keys_ = input_.AddEditListener([this, onUndo, onRedo](platform::Input::EditKey key) {
    // Hidden controls (photo mode, folded away) take no keys either.
    if (!undo_ || !undo_->activeInHierarchy() || !platform::GroupsBlockRaycasts(*undo_)) return;
    (key == platform::Input::EditKey::Undo ? onUndo : onRedo)();
  });
}

// The listener captures this, so it must be gone before the object is.
UndoButtons::~UndoButtons() { input_.RemoveEditListener(keys_); }

void UndoButtons::Dim(platform::CanvasGroup* group, bool usable) {
  if (!group) return;
  group->alpha = usable ? 1.f : kDimmed;
  // blocksRaycasts is left alone, since dimming is not hiding.
  group->interactable = usable;
}

void UndoButtons::Show(bool canUndo, bool canRedo) {
  Dim(undoGroup_, canUndo);
  Dim(redoGroup_, canRedo);
}

}  // namespace foundation
