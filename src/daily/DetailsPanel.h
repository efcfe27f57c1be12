#pragma once
// The word collection's rules text.
#include "daily/PopupPanel.h"

namespace daily {

class DetailsPanel : public PopupPanel {
 public:
  static constexpr const char* kName = "DetailsPanel";
  static constexpr int kRulesText = 10275;

  void OnInit() override;
  void Inited() override;
};

}  // namespace daily
