/*
 * Keeps the room's undo history by comparing the screen with the current step on each idle frame
 * and recording a snapshot when they differ. The first update stores the starting room, and until
 * then undo and redo do nothing. Both first record a change not yet seen, then rebuild the room
 * from the step the history returns. After a rebuild the current step is amended to what is really
 * on screen, or an item that could not be recreated would be taken for a new change.
 */
#include "room/RoomUndo.h"

#include <vector>

#include "foundation/history/UndoButtons.h"
#include "foundation/save/LocalDataManager.h"
#include "platform/Engine.h"
#include "platform/input/TextFocus.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/InputField.h"
#include "room/RoomMoveItem.h"
#include "room/RoomPanel.h"

namespace room {

using foundation::LocalRoomData;
using foundation::LocalRoomDataItem;
using foundation::RoomMoveType;

namespace {

// Dolls are known by their save number and other items by their catalogue id; a placed item holds
// either one in SaveDataID.
int IdOf(const LocalRoomDataItem& item) { return item.type == RoomMoveType::Body ? item.SaveNameID : item.ID; }

// The placed items the room saves, back to front.
template <class F>
void ForEachPlaced(platform::Node* content, F&& f) {
  if (!content) return;
  for (std::size_t i = 0; i < content->childCount(); ++i) {
    platform::Node* child = content->child(i);
    auto* item = child->Get<RoomMoveItem>();
    // A destroyed item can still be among the children for a while, so it is left out here and
    // does not count as placed.
    if (item && child->activeSelf() && !child->destroyPending()) f(*item);
  }
}

}  // namespace

RoomUndo::RoomUndo(RoomPanel& panel) : panel_(panel) {}
RoomUndo::~RoomUndo() = default;

void RoomUndo::Awake() {
  platform::Engine* engine = node().scene().engine();
  if (!engine) return;
  buttons_ = std::make_unique<foundation::UndoButtons>(engine->input(), node().Find("UI/Undo"), node().Find("UI/Redo"),
                                                       [this] { Undo(); }, [this] { Redo(); });
  ShowButtons();
}

bool RoomUndo::Idle() const {
  platform::Engine* engine = node().scene().engine();
  if (engine && engine->events().pointerDown()) return false;
  return !platform::TextFocus::Of(node().scene()).target();
}

bool RoomUndo::OnScreen(const LocalRoomData& room) const {
  if (room.BGID != panel_.BGID()) return false;
  const auto& items = room.localRoomDataItems;
  std::size_t i = 0;
  bool same = true;
  ForEachPlaced(panel_.Content, [&](RoomMoveItem& item) {
    if (!same) return;
    if (i >= items.size()) {
      same = false;
      return;
    }
    const LocalRoomDataItem& want = items[i++];
    const platform::RectTransform& rect = item.node().rect();
    const platform::Vec2 at = rect.anchoredPosition();
    // Positions compare exactly, so the smallest move is a change. Scale is read from y because x
    // carries the mirror sign.
    same = item.moveType == want.type && item.SaveDataID == IdOf(want) && at.x == want.posX && at.y == want.posY &&
           rect.localScale().y == want.scale && item.isTurn == want.isTurn;
    if (same && want.type == RoomMoveType::Chat) {
      const platform::ui::InputField* field = item.Text();
      same = field ? field->text() == want.Text : want.Text.empty();
    }
  });
  // Catches deletions: with three items in the step and two on screen, all pairs may match but i
  // stops at 2.
  return same && i == items.size();
}

void RoomUndo::RecordChange() {
  // Comparing first means a snapshot is built only when something changed, not on each idle frame.
  if (OnScreen(history_.current())) return;
  history_.Record(panel_.Snapshot());
  ShowButtons();
}

void RoomUndo::Update() {
  if (!started_) {
    // The saved room is on screen by now: that is where undo stops.
    started_ = true;
    history_.Reset(panel_.Snapshot());
    ShowButtons();
    return;
  }
  if (Idle()) RecordChange();
}

void RoomUndo::Undo() {
  if (!started_) return;
  // A change not yet seen (made this frame) is a step of its own.
  if (Idle()) RecordChange();
  if (const LocalRoomData* room = history_.Undo()) Apply(*room);
}

void RoomUndo::Redo() {
  if (!started_) return;
  if (Idle()) RecordChange();
  if (const LocalRoomData* room = history_.Redo()) Apply(*room);
}

// Brings the screen to the given step by reusing, creating and destroying items, then sets their
// order.
void RoomUndo::Apply(const LocalRoomData& room) {
  if (room.BGID != panel_.BGID()) panel_.SetBGID(room.BGID);
  platform::Node* content = panel_.Content;
  if (!content) return;
  std::vector<RoomMoveItem*> live;
  ForEachPlaced(content, [&](RoomMoveItem& item) { live.push_back(&item); });
  std::vector<bool> used(live.size(), false);
  std::vector<RoomMoveItem*> order;
  for (const LocalRoomDataItem& want : room.localRoomDataItems) {
    RoomMoveItem* item = nullptr;
    // Items that stayed keep their nodes; only the gone ones are made again.
    for (std::size_t i = 0; i < live.size() && !item; ++i)
      if (!used[i] && live[i]->moveType == want.type && live[i]->SaveDataID == IdOf(want)) {
        // Each live item is claimed once, so copies pair up in order. With A, B, A on screen and
        // A, A wanted, the first and third are kept and B is destroyed below.
        used[i] = true;
        item = live[i];
      }
    if (!item) {
      // CreateRoomItem returns nothing, so a grown child count is the sign of success and the new
      // item is taken from the end.
      const std::size_t before = content->childCount();
      panel_.CreateRoomItem(want);
      if (content->childCount() == before) continue;  // its doll's file is gone
      item = content->child(content->childCount() - 1)->Get<RoomMoveItem>();
      if (!item) continue;
    }
    // Turn comes before the scale, which reads isTurn for its sign: a mirrored item of scale 1.5
    // gets x -1.5 and y 1.5.
    if (item->isTurn != want.isTurn) item->Turn();
    platform::RectTransform& rect = item->node().rect();
    rect.SetAnchoredPosition({want.posX, want.posY});
    const float z = rect.localScale().z;
    rect.SetLocalScale(platform::Vec3{item->isTurn ? -want.scale : want.scale, want.scale, z});
    if (want.type == RoomMoveType::Chat && item->GetText() != want.Text) item->SetText(want.Text);
    order.push_back(item);
  }
  for (std::size_t i = 0; i < live.size(); ++i)
    if (!used[i]) live[i]->node().Destroy();
  // Moving each item to the end in turn leaves them in the step's back-to-front order, which
  // OnScreen also compares.
  for (RoomMoveItem* item : order) item->node().SetAsLastSibling();
  // Items were added and removed outside the usual controls, so the placement counts are taken
  // afresh from the room.
  panel_.RecountPlacements(
      RoomPanel::SavedDollIds(foundation::LocalDataManager::Instance().Root() + "/BodyDir"));
  // What could not be restored (a doll deleted meanwhile) is simply not there.
  history_.Amend(panel_.Snapshot());
  ShowButtons();
}

void RoomUndo::ShowButtons() {
  if (buttons_) buttons_->Show(history_.CanUndo(), history_.CanRedo());
}

}  // namespace room
