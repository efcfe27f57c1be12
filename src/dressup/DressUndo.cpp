/*
 * Builds undo steps by comparing the doll's look frame by frame. Update captures the look, waits
 * until it has been quiet for kSettleFrames and busy is false, then stores it in history_. Undo
 * and Redo fetch a look from there and Apply dresses the doll again; applied_ tells the next
 * settled Update that the change came from history. The first settled look after Restart becomes
 * the base.
 */
#include "dressup/DressUndo.h"

#include <algorithm>

#include "dressup/DressData.h"
#include "dressup/DressItem.h"
#include "dressup/DressItemMgr.h"
#include "dressup/DressRole.h"
#include "foundation/history/UndoButtons.h"
#include "foundation/tables/CommonData.h"
#include "platform/Engine.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace dressup {

// Defined here, where UndoButtons is a complete type, because the unique_ptr has to be able to
// delete it.
DressUndo::DressUndo() = default;
DressUndo::~DressUndo() = default;

void DressUndo::Capture(DressLook& look) {
  look.worn.clear();
  for (const auto& [category, slots] : DressData::Instance().DressThumbItemDict)
    for (const auto& [slot, cell] : slots)
      if (cell) look.worn.push_back(cell->id());
  // Sorted so that two looks with the same items compare equal, whatever category or slot order
  // they were found in.
  std::sort(look.worn.begin(), look.worn.end());
  if (DressRole::_instance)
    look.hair = DressRole::_instance->HairColorID();
  else
    look.hair.clear();
}

void DressUndo::Awake() {
  platform::Engine* engine = node().scene().engine();
  if (!engine) return;
  buttons_ = std::make_unique<foundation::UndoButtons>(engine->input(), node().Find("UI/Undo"), node().Find("UI/Redo"),
                                                       [this] { Undo(); }, [this] { Redo(); });
  ShowButtons();
}

void DressUndo::Restart() {
  started_ = false;
  applied_ = false;
  quietFrames_ = 0;
  history_.Reset({});
  ShowButtons();
}

bool DressUndo::Settled() const { return started_ && quietFrames_ >= kSettleFrames && !(busy && busy()); }

void DressUndo::Update() {
  Capture(seen_);
  if (seen_ == last_) {
    ++quietFrames_;
  } else {
    last_ = seen_;
    quietFrames_ = 0;
  }
  // A change seen in frame 10 sets the count to 0; frames 11, 12 and 13 raise it to 3, so the step
  // is taken in frame 13.
  if (quietFrames_ < kSettleFrames || (busy && busy())) return;
  if (!started_) {
    // The screen has put its doll on: that is where undo stops.
    started_ = true;
    history_.Reset(last_);
  } else if (last_ == history_.current()) {
    // An undo came out as intended; the next change is the child's.
    applied_ = false;
    return;
  } else if (applied_) {
    // The doll settled on something other than the requested look, for example because an id has
    // no cell; the current entry is adjusted, not followed by a new step.
    history_.Amend(last_);
  } else {
    history_.Record(last_);
  }
  applied_ = false;
  ShowButtons();
}

void DressUndo::Undo() {
  if (!Settled()) return;
  if (const DressLook* look = history_.Undo()) Apply(*look);
}

void DressUndo::Redo() {
  if (!Settled()) return;
  if (const DressLook* look = history_.Redo()) Apply(*look);
}

void DressUndo::Apply(const DressLook& look) {
  auto& mgr = DressItemMgr::Instance();
  auto& data = DressData::Instance();
  // Every category except the body is emptied first, so items missing from the look do not stay
  // on.
  for (const auto& [key, path] : foundation::CommonData::Instance().DressPath)
    if (path.ID != int(foundation::BigEquipType::Body)) mgr.ClearByType(path.ID);
  for (int id : look.worn)
    if (DressItem* cell = data.Cell(id)) mgr.CreateByData(cell);
  if (DressRole::_instance) DressRole::_instance->SetHairColorID(look.hair);
  applied_ = true;
  ShowButtons();
}

void DressUndo::ShowButtons() {
  if (buttons_) buttons_->Show(history_.CanUndo(), history_.CanRedo());
}

}  // namespace dressup
