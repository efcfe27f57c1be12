#pragma once
// Undo and redo on the dress-up screen, behind the buttons "UI/Undo" and
// "UI/Redo" of the screen it sits on. A step is whatever the child changed
// once the doll has settled: one tap (put on, take off, clear a category),
// "Clear", a suit, a hair colour, or a whole random outfit. The doll is
// watched rather than each control hooked, so every way of dressing counts,
// and only what is on screen changes: the file is written by saving, as
// before. The history lives as long as the screen.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/history/UndoHistory.h"
#include "platform/scene/Component.h"

namespace foundation {
class UndoButtons;
}

namespace dressup {

// What the doll wears: worn item ids (ascending) and the hair colour.
struct DressLook {
  std::vector<int> worn;
  std::string hair;
  bool operator==(const DressLook&) const = default;
};

class DressUndo : public platform::Behaviour {
 public:
  // A tap settles over up to two frames (take off, then put on); the doll
  // must stay unchanged this long before its change is a step.
  static constexpr int kSettleFrames = 3;

  // True while a change is under way that must end as one step (the random
  // outfit's draw).
  std::function<bool()> busy;

  // Forgets every step; the doll the screen puts on next (once settled) is
  // where undo stops. The screen calls it whenever it is shown.
  void Restart();
  void Undo();
  void Redo();
  const foundation::UndoHistory<DressLook>& history() const { return history_; }

  // Fills `look` from the wardrobe model and the doll, reusing its memory.
  static void Capture(DressLook& look);

  DressUndo();
  ~DressUndo() override;
  void Awake() override;
  void Update() override;

 private:
  bool Settled() const;
  void Apply(const DressLook& look);
  void ShowButtons();

  foundation::UndoHistory<DressLook> history_;
  std::unique_ptr<foundation::UndoButtons> buttons_;
  DressLook seen_, last_;
  int quietFrames_ = 0;
  bool started_ = false;
  bool applied_ = false;
};

}  // namespace dressup
