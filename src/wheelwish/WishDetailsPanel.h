#pragma once
// The list of the wish suits on show with every item and how many are won.
// Opened with PanelArgs{std::vector<int> suit ids, int title text id}: 10175
// "This Week" for this week's suits, 10176 for next week's.
#include <vector>

#include "foundation/panels/PanelBase.h"
#include "wheelwish/WishVerticalItem.h"

namespace platform {
class Node;
}

namespace wheelwish {

class WishDetailsPanel : public foundation::PanelBase {
 public:
  static constexpr const char* kName = "WishDetailsPanel";
  static constexpr const char* kLongRow = "WishVerticalItem";
  static constexpr const char* kShortRow = "WishVerticalItemTwo";
  // Suits of more than this many items take the long row.
  static constexpr std::size_t kShortRowItems = 8;
  static constexpr int kThisWeekId = 10175;

  void OnInit() override;
  void Inited() override;
  void OnShow(const foundation::PanelArgs& para) override;

  platform::Node* createTransoform = nullptr;
  std::vector<WishVerticalItem> rows;
};

}  // namespace wheelwish
