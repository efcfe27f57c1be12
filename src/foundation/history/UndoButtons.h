#pragma once
// The two undo and redo buttons of a screen and the keyboard's undo and redo
// keys. A button with nothing to do is dimmed and ignores taps; the keys act
// only while the undo button is shown (not in photo mode or with the
// controls folded away).
#include <functional>

#include "platform/input/Input.h"

namespace platform {
class CanvasGroup;
class Node;
}  // namespace platform

namespace foundation {

class UndoButtons {
 public:
  // Alpha of a dimmed button.
  static constexpr float kDimmed = 0.35f;

  // `undo` and `redo` are button nodes (a Button and a CanvasGroup each);
  // either may be null (logged by the caller's look-up).
  UndoButtons(platform::Input& input, platform::Node* undo, platform::Node* redo, std::function<void()> onUndo,
              std::function<void()> onRedo);
  ~UndoButtons();
  UndoButtons(const UndoButtons&) = delete;
  UndoButtons& operator=(const UndoButtons&) = delete;

  void Show(bool canUndo, bool canRedo);

 private:
  static void Dim(platform::CanvasGroup* group, bool usable);

  platform::Input& input_;
  platform::Node* undo_;
  platform::CanvasGroup* undoGroup_ = nullptr;
  platform::CanvasGroup* redoGroup_ = nullptr;
  platform::ListenerList<platform::Input::EditKey>::Id keys_;
};

}  // namespace foundation
