#pragma once
// One theme tab of the suit book ("BG/SuitPanel/GroupBG/1" … "/5"). Selecting
// it shows only the suits of its theme and gives it the selected look: the
// sprite of its child "Image", raised by kRaise.
#include "platform/core/Math.h"
#include "platform/core/Sprite.h"
#include "platform/scene/NodeRef.h"

namespace platform {
class Node;
namespace ui {
class Image;
}
}  // namespace platform

namespace collection {

class BookGroupItem {
 public:
  static constexpr float kRaise = 5;

  // Registers itself in BookCells::BookGroupButtonArr under typeID and wires
  // the tab's button to Select; the tab's child "Text" shows the language text.
  BookGroupItem(platform::Node& transform, int typeID, int LangeuageID);

  // Resets every tab, selects this one and shows only its theme's suits.
  void Select();
  // Back to the position and sprite the tab had when it was created.
  void DisShow();

  int typeID() const { return typeID_; }
  bool selected() const { return selected_; }
  platform::Node* transform() const { return transform_.get(); }

 private:
  platform::NodeRef transform_;
  int typeID_;
  platform::ui::Image* image = nullptr;
  platform::Sprite unSelectSprite;
  platform::Sprite SelectSprite;
  platform::Vec2 oldPos;
  bool selected_ = false;
};

}  // namespace collection
