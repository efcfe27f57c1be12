/*
 * Ties the gift box panel and the kept-princess event to the room's lifetime. Open subscribes and
 * may show the box, Close undoes both, and in between each kept princess is loaded through the
 * room panel and added to its doll list.
 */
#include "room/RoomGifts.h"

#include "foundation/events/EventCenter.h"
#include "foundation/panels/PanelController.h"
#include "foundation/rewards/GiftBoxSuits.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "room/RoomPanel.h"

namespace room {

using foundation::EventCenter;
using foundation::EventType;
using foundation::PanelController;

RoomGifts::~RoomGifts() { StopListening(); }

void RoomGifts::Open() {
  if (!listening_) {
    // The listener holds a raw pointer to this object, so it must be removed before destruction;
    // listening_ keeps repeated Open calls from subscribing twice.
    EventCenter::AddListener(EventType::PrincessKept, this, &RoomGifts::OnPrincessKept);
    listening_ = true;
  }
  auto& panels = PanelController::Instance();
  if (!panels.Find(kGiftBox) && !foundation::MissingGiftBoxSuits().empty()) panels.Open(kGiftBox);
}

void RoomGifts::Close() {
  StopListening();
  auto& panels = PanelController::Instance();
  if (panels.Find(kGiftBox)) panels.Close(kGiftBox);
}

void RoomGifts::SetBoxShown(bool shown) {
  // Only toggles visibility: the panel stays open and the subscription is untouched.
  if (platform::Node* box = PanelController::Instance().PanelRoot(kGiftBox)) box->SetActive(shown);
}

void RoomGifts::OnPrincessKept(int saveNumber) {
  auto doll = panel_.CreateRoleByData(saveNumber);
  if (!doll) {
    platform::Log::Error("Kept princess " + std::to_string(saveNumber) + " has no readable doll file");
    return;
  }
  doll->SaveNameID = saveNumber;
  panel_.AddSavedDollCell(std::move(*doll), 1);
}

void RoomGifts::StopListening() {
  if (!listening_) return;
  EventCenter::RemoveListener(EventType::PrincessKept, this, &RoomGifts::OnPrincessKept);
  listening_ = false;
}

}  // namespace room
