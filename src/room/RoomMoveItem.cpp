/*
 * Runs a placed item's life in the room: selection, dragging, mirroring, stacking and removal.
 * Awake caches the template's nodes and wires the handles. A press calls AutoSetLine, which
 * measures the frame once, shows it and replaces the previous selection in RoomItemMgr; from then
 * on Update keeps the handles reachable until DisAssist hides them. Deleting by handle or by drop
 * goes through Delete, which returns the copy to RoomData before the node is destroyed.
 */
#include "room/RoomMoveItem.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "room/ItemScale.h"
#include "foundation/loading/Assets.h"
#include "room/RoomData.h"
#include "room/RoomItemMgr.h"
#include "room/RoomRole.h"

namespace room {

RoomMoveItem* RoomMoveItem::Create(std::string_view layout, platform::Node& parent) {
  platform::Node* made = foundation::InstantiateTemplate(layout, parent);
  return made ? &made->Add<RoomMoveItem>() : nullptr;
}

// A missing child is logged but not fatal: null comes back, and the code that uses these nodes
// checks for it.
platform::Node* RoomMoveItem::Child(std::string_view path) {
  platform::Node* found = node().Find(path);
  if (!found) platform::Log::Error("Room item " + node().Path() + " has no " + std::string(path));
  return found;
}

void RoomMoveItem::Awake() {
  image_ = node().Get<platform::ui::Image>();
  LineBase_ = Child("Line");
  BtnBase_ = Child("Btn");
  horup_ = Child("Line/horup");
  hordown_ = Child("Line/hordown");
  verleft_ = Child("Line/verleft");
  verright_ = Child("Line/verright");
  leftup_ = Child("Btn/leftup");
  rightup_ = Child("Btn/rightup");
  leftdown_ = Child("Btn/leftdown");
  rightdown_ = Child("Btn/rightdown");
  auto wire = [](platform::Node* handle, std::function<void()> action) {
    if (auto* button = handle ? handle->Get<platform::ui::Button>() : nullptr) button->AddClickListener(std::move(action));
  };
  wire(leftup_, [this] { Top(); });
  wire(rightup_, [this] { Delete(); });
  wire(leftdown_, [this] { Turn(); });
  if (rightdown_) rightdown_->Add<ItemScale>();
  DisAssist();
}

void RoomMoveItem::SetSprite(platform::Sprite sprite) {
  if (!image_) return;
  image_->SetSprite(std::move(sprite));
  image_->SetNativeSize();
}

platform::ui::InputField* RoomMoveItem::Text() {
  // The flag remembers a failed lookup too, so an item without a field is searched once.
  if (!textLooked_) {
    textLooked_ = true;
    if (auto* field = node().Find("InputField")) text_ = field->Get<platform::ui::InputField>();
  }
  return text_;
}

void RoomMoveItem::SetText(std::string_view text) {
  if (auto* field = Text()) field->SetText(text);
}

std::string RoomMoveItem::GetText() {
  auto* field = Text();
  return field ? field->text() : std::string();
}

// Successive items step diagonally so they don't cover each other exactly: with RoomPos 20 this
// one goes to (20, 20) and the next to (30, 30). RoomPanel::DeleteAll starts again from 0.
void RoomMoveItem::SetOffset() {
  auto& game = foundation::PlayerProgress::Instance().GameData();
  int p = game.RoomPos();
  node().rect().SetAnchoredPosition({float(p), float(p)});
  game.SetRoomPos(p + kOffsetStep);
}

void RoomMoveItem::AutoSetLine() {
  // The frame is kept in the item's own space, so moving, scaling or mirroring the root needs no
  // new layout. A change of content size after the first press would, with isSet cleared.
  if (!isSet) {
    frame_ = FrameBox();
    float w = frame_.w, h = frame_.h;
    platform::Vec2 c = frame_.center();
    auto place = [](platform::Node* n, platform::Vec2 at) {
      if (n) n->rect().SetAnchoredPosition(at);
    };
    auto stretch = [](platform::Node* n, platform::Vec2 scale) {
      if (n) n->rect().SetLocalScale(scale);
    };
    // A line's natural length is kLineLength, so a frame 250 wide stretches it by 2.5.
    stretch(horup_, {w / kLineLength, 1});
    stretch(hordown_, {w / kLineLength, 1});
    stretch(verleft_, {1, h / kLineLength});
    stretch(verright_, {1, h / kLineLength});
    place(horup_, c + platform::Vec2{0, h / 2});
    place(hordown_, c + platform::Vec2{0, -h / 2});
    place(verleft_, c + platform::Vec2{-w / 2, 0});
    place(verright_, c + platform::Vec2{w / 2, 0});
    // Last siblings draw on top; Btn goes after Line so the handles lie over the frame.
    if (LineBase_) LineBase_->SetAsLastSibling();
    if (BtnBase_) BtnBase_->SetAsLastSibling();
    isSet = true;
  }
  if (LineBase_) LineBase_->SetActive(true);
  if (BtnBase_) BtnBase_->SetActive(true);
  PlaceHandles();
  auto& mgr = RoomItemMgr::Instance();
  // Pressing the selected item again must not hide the frame just shown, hence the test against
  // this.
  if (RoomMoveItem* current = mgr.CurrentMoveItem.get(); current && current != this) current->DisAssist();
  mgr.CurrentMoveItem = platform::ComponentRef<RoomMoveItem>(node().ref(), this);
}

platform::Rect RoomMoveItem::FrameBox() const {
  // A doll is framed where she is drawn, not by her layers' whole canvases.
  if (const platform::Node* hit = node().Find(RoomRole::kHitNode)) {
    platform::Vec2 size = hit->rect().size();
    platform::Vec2 at = hit->rect().localPosition();
    return {at.x - size.x / 2, at.y - size.y / 2, size.x, size.y};
  }
  platform::Vec2 size = node().rect().size();
  // Width and height are maximised separately and centred on the item's origin: 100 x 50 with a
  // child of 40 x 80 gives 100 x 80.
  for (std::size_t i = 0; i < node().childCount(); ++i) {
    platform::Vec2 s = node().child(i)->rect().size();
    size = {std::max(size.x, s.x), std::max(size.y, s.y)};
  }
  return {-size.x / 2, -size.y / 2, size.x, size.y};
}

void RoomMoveItem::PlaceHandles() {
  // The handles go on the frame's corners as the player sees them (a
  // mirrored item keeps "to the front" top left), moved inward where a
  // corner leaves the free part of the screen, so each can still be pressed.
  const platform::RectTransform& rt = node().rect();
  platform::Vec2 corners[4] = {rt.LocalToWorld(frame_.min()), rt.LocalToWorld(frame_.max()),
                               rt.LocalToWorld({frame_.x, frame_.y + frame_.h}),
                               rt.LocalToWorld({frame_.x + frame_.w, frame_.y})};
  // Mirroring swaps the left and right corners, so the world extremes are taken instead of relying
  // on their order.
  platform::Vec2 lo = corners[0], hi = corners[0];
  for (platform::Vec2 p : corners) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  std::optional<platform::Rect> area;
  if (auto& free = RoomItemMgr::Instance().freeArea) area = free();
  auto put = [&](platform::Node* handle, platform::Vec2 at) {
    if (!handle) return;
    if (area) {
      platform::Vec2 q[4];
      handle->rect().WorldCorners(q);
      float hx = std::abs(q[2].x - q[0].x) / 2, hy = std::abs(q[2].y - q[0].y) / 2;
      // std::clamp needs its low bound not above its high one. In an area from 0 to 40 a handle of
      // half-width 30 gives bounds 30 and 10, so it is centred at 20.
      auto clamp = [](float v, float a, float b) { return a > b ? (a + b) / 2 : std::clamp(v, a, b); };
      at = {clamp(at.x, area->x + hx, area->x + area->w - hx), clamp(at.y, area->y + hy, area->y + area->h - hy)};
    }
    handle->rect().SetWorldPosition(at);
  };
  put(leftup_, {lo.x, hi.y});
  put(rightup_, hi);
  put(leftdown_, lo);
  put(rightdown_, {hi.x, lo.y});
}

void RoomMoveItem::Update() {
  if (isSet && BtnBase_ && BtnBase_->activeSelf()) PlaceHandles();
}

void RoomMoveItem::DisAssist() {
  if (LineBase_) LineBase_->SetActive(false);
  if (BtnBase_) BtnBase_->SetActive(false);
}

bool RoomMoveItem::assistShown() const {
  return (LineBase_ && LineBase_->activeSelf()) || (BtnBase_ && BtnBase_->activeSelf());
}

void RoomMoveItem::Delete() {
  // A second call before the node is really gone would return the same copy twice.
  if (node().destroyPending()) return;
  RoomData::ReturnRoomItem(SaveDataID);
  node().Destroy();
}

void RoomMoveItem::Turn() {
  isTurn = !isTurn;
  platform::Vec3 s = node().rect().localScale();
  node().rect().SetLocalScale(platform::Vec3{-s.x, s.y, s.z});
  // The handles and a bubble's words flip back, so they still read the right way.
  auto unmirror = [](platform::Node* n) {
    if (!n) return;
    platform::Vec3 b = n->rect().localScale();
    n->rect().SetLocalScale(platform::Vec3{-b.x, b.y, b.z});
  };
  unmirror(BtnBase_);
  if (platform::ui::InputField* field = Text()) unmirror(&field->node());
}

// Stacking follows sibling order, which RoomPanel::Snapshot also saves, so the item is in front
// after a reload too.
void RoomMoveItem::Top() { node().SetAsLastSibling(); }

void RoomMoveItem::OnPointerDown(platform::PointerEventData&) { AutoSetLine(); }

void RoomMoveItem::OnPointerClick(platform::PointerEventData&) {
  if (moveType != foundation::RoomMoveType::Chat) return;
  // The click that ends a drag uses up the flag; the next one opens the text.
  if (isDrag) {
    isDrag = false;
    return;
  }
  if (auto* field = Text()) field->ActivateInputField();
}

void RoomMoveItem::OnBeginDrag(platform::PointerEventData& data) {
  isDrag = true;
  // The drag starts only after the pointer has moved a little; taking the
  // offset at the press keeps the grabbed point under the finger.
  m_offset = m_isPrecision ? node().rect().worldPosition() - data.pressPosition : platform::Vec2{};
  // An item at (300, 200) pressed at (310, 190) has offset (-10, 10); with the pointer at (400,
  // 250) it goes to (390, 260).
  OnDrag(data);
}

void RoomMoveItem::OnDrag(platform::PointerEventData& data) { node().rect().SetWorldPosition(data.position + m_offset); }

void RoomMoveItem::OnEndDrag(platform::PointerEventData& data) {
  if (platform::Node* under = data.hit.get(); under && under->name() == "Delete") Delete();
}

}  // namespace room
