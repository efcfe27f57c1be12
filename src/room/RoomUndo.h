#pragma once
// Undo and redo on the room screen, behind the buttons "UI/Undo" and
// "UI/Redo". A step is whatever changed in the room once the child lets go:
// placing an item or doll, one drag from press to release, one scale or
// turn, mirror, bring to front, delete, a background, "Clear", or a
// bubble's text from focus to leaving the field. The room is compared with
// the last step each frame (without allocating) rather than each control
// being hooked. Undo changes only what is on screen; the room is written by
// the screen's own saves, as before. The history lives as long as the screen.
#include <memory>

#include "foundation/history/UndoHistory.h"
#include "foundation/save/LocalRoomData.h"
#include "platform/scene/Component.h"

namespace foundation {
class UndoButtons;
}

namespace room {

class RoomMoveItem;
class RoomPanel;

class RoomUndo : public platform::Behaviour {
 public:
  explicit RoomUndo(RoomPanel& panel);
  ~RoomUndo() override;

  void Undo();
  void Redo();
  const foundation::UndoHistory<foundation::LocalRoomData>& history() const { return history_; }

  void Awake() override;
  void Update() override;

 private:
  // No press or text edit under way, so what is on screen is a finished step.
  bool Idle() const;
  // The room on screen equals `room`; allocates nothing.
  bool OnScreen(const foundation::LocalRoomData& room) const;
  void RecordChange();
  void Apply(const foundation::LocalRoomData& room);
  void ShowButtons();

  RoomPanel& panel_;
  foundation::UndoHistory<foundation::LocalRoomData> history_;
  std::unique_ptr<foundation::UndoButtons> buttons_;
  bool started_ = false;
};

}  // namespace room
