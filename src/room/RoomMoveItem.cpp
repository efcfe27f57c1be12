#include "room/RoomMoveItem.h"

#include <algorithm>

#include "foundation/progress/GameData.h"
#include "foundation/tables/CommonData.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "room/ItemScale.h"
#include "foundation/loading/Assets.h"
#include "room/RoomData.h"
#include "room/RoomItemMgr.h"

namespace room {

RoomMoveItem* RoomMoveItem::Create(std::string_view layout, platform::Node& parent) {
  platform::Node* made = foundation::InstantiateTemplate(layout, parent);
  return made ? &made->Add<RoomMoveItem>() : nullptr;
}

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

void RoomMoveItem::SetOffset() {
  auto& game = foundation::CommonData::Instance().GameData();
  int p = game.RoomPos();
  node().rect().SetAnchoredPosition({float(p), float(p)});
  game.SetRoomPos(p + kOffsetStep);
}

void RoomMoveItem::AutoSetLine() {
  if (!isSet) {
    platform::Vec2 size = node().rect().size();
    for (std::size_t i = 0; i < node().childCount(); ++i) {
      platform::Vec2 s = node().child(i)->rect().size();
      size = {std::max(size.x, s.x), std::max(size.y, s.y)};
    }
    float w = size.x, h = size.y;
    auto place = [](platform::Node* n, platform::Vec2 at) {
      if (n) n->rect().SetAnchoredPosition(at);
    };
    auto stretch = [](platform::Node* n, platform::Vec2 scale) {
      if (n) n->rect().SetLocalScale(scale);
    };
    stretch(horup_, {w / kLineLength, 1});
    stretch(hordown_, {w / kLineLength, 1});
    stretch(verleft_, {1, h / kLineLength});
    stretch(verright_, {1, h / kLineLength});
    place(horup_, {0, h / 2});
    place(hordown_, {0, -h / 2});
    place(verleft_, {-w / 2, 0});
    place(verright_, {w / 2, 0});
    place(leftup_, {-w / 2, h / 2});
    place(rightup_, {w / 2, h / 2});
    place(leftdown_, {-w / 2, -h / 2});
    place(rightdown_, {w / 2, -h / 2});
    if (LineBase_) LineBase_->SetAsLastSibling();
    if (BtnBase_) BtnBase_->SetAsLastSibling();
    isSet = true;
  }
  if (LineBase_) LineBase_->SetActive(true);
  if (BtnBase_) BtnBase_->SetActive(true);
  auto& mgr = RoomItemMgr::Instance();
  if (RoomMoveItem* current = mgr.CurrentMoveItem.get(); current && current != this) current->DisAssist();
  mgr.CurrentMoveItem = platform::ComponentRef<RoomMoveItem>(node().ref(), this);
}

void RoomMoveItem::DisAssist() {
  if (LineBase_) LineBase_->SetActive(false);
  if (BtnBase_) BtnBase_->SetActive(false);
}

bool RoomMoveItem::assistShown() const {
  return (LineBase_ && LineBase_->activeSelf()) || (BtnBase_ && BtnBase_->activeSelf());
}

void RoomMoveItem::Delete() {
  if (node().destroyPending()) return;
  RoomData::ReturnRoomItem(SaveDataID);
  node().Destroy();
}

void RoomMoveItem::Turn() {
  isTurn = !isTurn;
  platform::Vec3 s = node().rect().localScale();
  node().rect().SetLocalScale(platform::Vec3{-s.x, s.y, s.z});
  if (BtnBase_) {
    platform::Vec3 b = BtnBase_->rect().localScale();
    BtnBase_->rect().SetLocalScale(platform::Vec3{-b.x, b.y, b.z});
  }
}

void RoomMoveItem::Top() { node().SetAsLastSibling(); }

void RoomMoveItem::OnPointerDown(platform::PointerEventData&) { AutoSetLine(); }

void RoomMoveItem::OnPointerClick(platform::PointerEventData&) {
  if (moveType != foundation::RoomMoveType::Chat) return;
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
  OnDrag(data);
}

void RoomMoveItem::OnDrag(platform::PointerEventData& data) { node().rect().SetWorldPosition(data.position + m_offset); }

void RoomMoveItem::OnEndDrag(platform::PointerEventData& data) {
  if (platform::Node* under = data.hit.get(); under && under->name() == "Delete") Delete();
}

}  // namespace room
