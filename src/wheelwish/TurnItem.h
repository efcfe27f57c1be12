#pragma once
// One segment of the wheel on screen: the node "BG/Plate/<key>" with its
// picture "showImage", its label "Text" and, on the rare segment, "Image".
#include "foundation/tables/TurnTable.h"

namespace platform {
class Node;
namespace ui {
class Image;
}
}  // namespace platform

namespace wheelwish {

class TurnItem {
 public:
  static constexpr const char* kSheet = "dicecommon";

  TurnItem(platform::Node& transform, const foundation::TurnTable& record);
  void Init();
  // What the segment pays in words: "X30" for gold, its label otherwise.
  static std::string Label(const foundation::TurnTable& record);

  foundation::TurnTable m_table;
  platform::Node* transform;
  platform::ui::Image* showImage = nullptr;
};

}  // namespace wheelwish
