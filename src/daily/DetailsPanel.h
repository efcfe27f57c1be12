#pragma once
// The word collection's rules text.
#include "foundation/panels/PopupPanel.h"

namespace daily {

class DetailsPanel : public foundation::PopupPanel {
 public:
  static constexpr const char* kName = "DetailsPanel";
  static constexpr int kRulesText = 10275;

  void OnInit() override;
  void Inited() override;
};

}  // namespace daily
