#pragma once
// Stand-ins for the screens and windows a feature opens by name: each
// records the arguments it was opened with, so a test sees what was asked
// for without building the real screen.
#include <string>
#include <vector>

#include "foundation/panels/PanelArgs.h"
#include "foundation/panels/PanelBase.h"
#include "foundation/panels/PanelOrder.h"

namespace testing_support {

struct Opened {
  std::string name;
  foundation::PanelArgs args;
};

inline std::vector<Opened>& OpenedPanels() {
  static std::vector<Opened> opened;
  return opened;
}

template <const char* Name, foundation::PanelOrder Order = foundation::PanelOrder::CanvasWindows>
class StandInPanel : public foundation::PanelBase {
 public:
  static constexpr const char* kName = Name;
  void OnInit() override { panelOrder = Order; }
  void OnShow(const foundation::PanelArgs& para) override { OpenedPanels().push_back({Name, para}); }
};

}  // namespace testing_support
