#pragma once
// The roll chooser: the player picks a value 1 … 6 and the piece walks by
// it on the dice board. Opened with PanelArgs{AppointSource}: from the step
// button the walk spends one chosen roll when it starts; from the appoint
// tile the choice is free. "BG/Cost" says which.
#include "dice/AppointSource.h"
#include "foundation/panels/PanelBase.h"

namespace dice {

class AddappointPanel : public foundation::PanelBase {
 public:
  static constexpr const char* kName = "AddappointPanel";
  static constexpr int kTitleId = 10060;
  static constexpr int kButtonId = 10061;
  static constexpr int kValues = 6;
  static constexpr int kCostsARollId = 11172;
  static constexpr int kFreeId = 11173;

  void OnInit() override;
  void Inited() override;
  void OnShow(const foundation::PanelArgs& para) override;

  void Select(int value);
  void OnClickYes();

  int current = 0;
  AppointSource source = AppointSource::Tile;
};

}  // namespace dice
