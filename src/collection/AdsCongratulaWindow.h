#pragma once
// Announces a won item by picture and name ("New for your wardrobe: top!"),
// and shows the queue of won items (RewardQueue::CacheReward) one window
// after the other. Opened with three
// ints (category, id, kind): kind 0 reads the dress category table, any
// other the room one. With items queued the first of them is shown and
// taken off the queue; otherwise the item (category, id). Kept for reuse
// for a few seconds after it closes.
#include "foundation/panels/RewardWindow.h"
#include "platform/routine/Routine.h"

namespace platform {
class Node;
namespace ui {
class Image;
class Text;
}
}  // namespace platform

namespace collection {

class AdsCongratulaWindow : public foundation::RewardWindow {
 public:
  static constexpr const char* kName = "AdsCongratulaWindow";
  static constexpr float kShineDegreesPerFrame = -5;

  void OnInit() override;
  void Inited() override;
  void OnShow(const foundation::PanelArgs& para) override;
  void CloseAnimation() override;

  platform::ui::Image* showImage = nullptr;
  // "BG/Won": what the item is.
  platform::ui::Text* wonText = nullptr;

 private:
  // Shows the next queued item; false when none could be shown.
  bool ShowQueued();
  void ShowItem(int category, int id, int kind);
  platform::Routine ReopenNextFrame();
};

}  // namespace collection
