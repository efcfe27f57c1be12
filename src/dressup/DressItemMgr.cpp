/*
 * Applies taps to the worn-cell map in DressData and tells the cells, which pass the change on to
 * the doll. OnClickDressItem handles "remove" cells and conflicts in other categories at once,
 * then starts Settle to put on, replace or take off the item at the end of the frame. CreateByData
 * makes the same choice immediately. Both try WearInFreeSlot first and go on only when it finds
 * the slot taken.
 */
#include "dressup/DressItemMgr.h"

#include <string>
#include <vector>
#include "dressup/DressData.h"
#include "dressup/DressItem.h"
#include "foundation/tables/CommonData.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/routine/Wait.h"
#include "platform/scene/Node.h"

namespace dressup {

using foundation::BigEquipType;

void DressItemMgr::ShowRemoveCell(BigEquipType category, bool isSelect) {
  const auto* path = foundation::CommonData::Instance().DressPath.Find(int(category));
  if (!path) return;
  if (DressItem* remove = DressData::Instance().Cell(path->DeleteID)) remove->DeleteID(isSelect);
}

void DressItemMgr::OnClickDressItem(DressItem* c) {
  if (!c) return;
  dressItem = c;
  auto& data = DressData::Instance();
  const auto& t = c->m_table();
  const auto* path = foundation::CommonData::Instance().DressPath.Find(int(t.BigEquipTypeID));
  if (path && t.ID == path->DeleteID) {
    // The body is never taken off; its "remove" cell does nothing.
    if (t.BigEquipTypeID != BigEquipType::Body) ClearByType(int(t.BigEquipTypeID));
    return;
  }
  // Slot numbers are compared across categories: putting on an item of slot 3 takes off whatever
  // sits in slot 3 of every other category. Only inner entries are erased, so the loop over the
  // categories stays valid.
  for (auto& [category, slots] : data.DressThumbItemDict) {
    if (category == t.BigEquipTypeID) continue;
    auto worn = slots.find(t.SmallEquipType);
    if (worn == slots.end()) continue;
    DressItem* w = worn->second;
    slots.erase(worn);
    w->OnDisSelect();
  }
  platform::Node* host = data.routineHost.get();
  platform::Engine* engine = host ? host->scene().engine() : nullptr;
  if (!engine) {
    platform::Log::Error("DressItemMgr: no routine host for item " + std::to_string(t.ID));
    return;
  }
  // Passes the id, since the cell may be destroyed before the routine resumes.
  engine->routines().Start(*host, Settle(t.ID));
}

bool DressItemMgr::WearInFreeSlot(DressItem* c) {
  auto& dict = DressData::Instance().DressThumbItemDict;
  const BigEquipType category = c->category();
  auto categoryIt = dict.find(category);
  // True only when the category has no entry in the map yet. A category that was worn and then
  // emptied keeps its entry and counts as not empty here.
  const bool categoryEmpty = categoryIt == dict.end();
  if (!categoryEmpty && categoryIt->second.count(c->slot())) return false;
  dict[category][c->slot()] = c;
  c->OnSelect();
  // A body is always worn, so its category never offers the remove cell.
  if (!categoryEmpty || category != BigEquipType::Body) ShowRemoveCell(category, false);
  return true;
}

// Works by item id and looks the cell up again after every wait: the screen
// may have closed (and the model been emptied) in between.
platform::Routine DressItemMgr::Settle(int id) {
  co_await platform::EndOfFrame();
  auto& data = DressData::Instance();
  DressItem* c = data.Cell(id);
  if (!c) co_return;
  if (WearInFreeSlot(c)) co_return;
  const BigEquipType category = c->category();
  const int slot = c->slot();
  auto& slots = data.DressThumbItemDict[category];
  // Cannot be end(): WearInFreeSlot returned false, which means this slot is occupied.
  auto worn = slots.find(slot);
  if (worn->second == c) {
    if (category == BigEquipType::Body) co_return;
    c->OnDisSelect();
    co_await platform::NextFrame();
    auto& now = DressData::Instance().DressThumbItemDict;
    auto again = now.find(category);
    if (again == now.end()) co_return;
    auto entry = again->second.find(slot);
    // Another tap may have filled the slot during the wait, so the entry goes only if it still
    // holds this cell.
    if (entry != again->second.end() && entry->second == DressData::Instance().Cell(id)) again->second.erase(entry);
    if (again->second.empty()) ShowRemoveCell(category, true);
    co_return;
  }
  // The new item comes in the frame the old one leaves: a frame between
  // would show the doll without either (bald, when it is the front hair).
  DressItem* o = worn->second;
  slots.erase(worn);
  o->OnDisSelect();
  slots[slot] = c;
  c->OnSelect();
}

void DressItemMgr::CreateByData(DressItem* c) {
  if (!c) return;
  if (WearInFreeSlot(c)) return;
  const BigEquipType category = c->category();
  auto& slots = DressData::Instance().DressThumbItemDict[category];
  auto worn = slots.find(c->slot());
  // Applying an item that is already worn takes it off, except for a body. Callers that rebuild an
  // outfit should therefore pass an id once.
  if (worn->second == c) {
    if (category == BigEquipType::Body) return;
    slots.erase(worn);
    c->OnDisSelect();
    if (slots.empty()) ShowRemoveCell(category, true);
  } else {
    DressItem* o = worn->second;
    worn->second = c;
    o->ByReplace();
    c->OnSelect();
  }
}

void DressItemMgr::ClearByType(int bigEquipType) {
  const auto category = BigEquipType(bigEquipType);
  ShowRemoveCell(category, true);
  auto& dict = DressData::Instance().DressThumbItemDict;
  auto it = dict.find(category);
  if (it == dict.end() || category == BigEquipType::Body) return;
  // The cells are copied out and the map emptied first, so OnDisSelect runs with the model already
  // up to date and no loop open on it.
  std::vector<DressItem*> worn;
  for (auto& [slot, cell] : it->second) worn.push_back(cell);
  it->second.clear();
  for (DressItem* cell : worn) cell->OnDisSelect();
}

void DressItemMgr::ClearAll(bool clearBody) {
  auto& dict = DressData::Instance().DressThumbItemDict;
  std::vector<DressItem*> taken;
  for (auto& [category, slots] : dict) {
    if (category == BigEquipType::Body && !clearBody) continue;
    for (auto& [slot, cell] : slots) taken.push_back(cell);
    slots.clear();
  }
  for (DressItem* cell : taken) cell->OnDisSelect();
}

}  // namespace dressup
