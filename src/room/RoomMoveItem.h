#pragma once
// A placed room item (root of a "RoomItem", "RoomChatItem" or "RoomRole"
// clone): pressed it becomes the selected item and shows its frame "Line"
// and handles "Btn" (leftup: to the front, rightup: delete, leftdown:
// mirror, rightdown: scale); dragged it follows the pointer keeping the grab
// offset, and dropped on a node named "Delete" it goes. A speech bubble
// opens its text editing on a tap, unless that tap ends a drag.
#include <string>
#include <string_view>

#include "foundation/save/RoomMoveType.h"
#include "platform/core/Math.h"
#include "platform/core/Sprite.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

namespace platform {
class Node;
namespace ui {
class Image;
class InputField;
}  // namespace ui
}  // namespace platform

namespace room {

class RoomMoveItem : public platform::Behaviour,
                     public platform::PointerDownHandler,
                     public platform::PointerClickHandler,
                     public platform::BeginDragHandler,
                     public platform::DragHandler,
                     public platform::EndDragHandler {
 public:
  // Every frame line is drawn this many units long.
  static constexpr float kLineLength = 100;
  // Each new item is placed this much further right and up.
  static constexpr int kOffsetStep = 10;

  // Instantiates `layout` under `parent` and makes it a room item; null
  // (logged) when the template is missing.
  static RoomMoveItem* Create(std::string_view layout, platform::Node& parent);

  foundation::RoomMoveType moveType = foundation::RoomMoveType::Decorate;
  bool m_isPrecision = true;
  int SaveDataID = 0;
  platform::Vec2 m_offset;
  bool isDrag = false;
  bool isTurn = false;
  bool isSet = false;

  void SetSprite(platform::Sprite sprite);
  // The speech bubble's text field (child "InputField"); null on other items.
  platform::ui::InputField* Text();
  void SetText(std::string_view text);
  std::string GetText();

  // Places the item at (RoomPos, RoomPos) and moves RoomPos on.
  void SetOffset();
  // Lays the frame out once, shows it and makes this the selected item.
  void AutoSetLine();
  // Hides the frame and the handles.
  void DisAssist();
  bool assistShown() const;
  // Gives the copy back and removes the item.
  void Delete();
  void Turn();
  void Top();

  void Awake() override;
  // Keeps the handles of the selected item where they can be pressed.
  void Update() override;
  void OnPointerDown(platform::PointerEventData& data) override;
  void OnPointerClick(platform::PointerEventData& data) override;
  void OnBeginDrag(platform::PointerEventData& data) override;
  void OnDrag(platform::PointerEventData& data) override;
  void OnEndDrag(platform::PointerEventData& data) override;

 private:
  platform::Node* Child(std::string_view path);
  // The frame's rectangle in the item's own space.
  platform::Rect FrameBox() const;
  void PlaceHandles();

  platform::ui::Image* image_ = nullptr;
  platform::ui::InputField* text_ = nullptr;
  bool textLooked_ = false;
  platform::Rect frame_;
  platform::Node* LineBase_ = nullptr;
  platform::Node* BtnBase_ = nullptr;
  platform::Node* horup_ = nullptr;
  platform::Node* hordown_ = nullptr;
  platform::Node* verleft_ = nullptr;
  platform::Node* verright_ = nullptr;
  platform::Node* leftup_ = nullptr;
  platform::Node* rightup_ = nullptr;
  platform::Node* leftdown_ = nullptr;
  platform::Node* rightdown_ = nullptr;
};

}  // namespace room
