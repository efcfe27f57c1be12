#pragma once
// The wall of the studio's other games: one "MatrixItem" per icon loaded by
// the time it opens, in the list's order; a tap opens that game's store page
// through the parental gate. With nothing loaded it says so.
#include "foundation/panels/PanelBase.h"

namespace outreach {

class MatrixPanel : public foundation::PanelBase {
 public:
  static constexpr const char* kName = "MatrixPanel";
  static constexpr const char* kItemTemplate = "MatrixItem";

  void OnInit() override;
  void Inited() override;

  int itemCount() const { return items_; }

 private:
  int items_ = 0;
};

}  // namespace outreach
