#pragma once
// The shared odds window: a title and one line per prize (picture, name,
// chance to 0.1 %). Opened with PanelArgs{int titleTextId,
// std::vector<OddsEntry>}; the draws that open it fill the lines from the
// same weights they draw with. Lines are "OddsItem" clones under
// "BG/List/Viewport/Content"; "BG/Close" closes it.
#include <string>
#include <vector>

#include "foundation/panels/PanelBase.h"
#include "foundation/rewards/OddsEntry.h"

namespace foundation {

class OddsPanel : public PanelBase {
 public:
  static constexpr const char* kName = "OddsPanel";
  static constexpr const char* kItem = "OddsItem";

  void OnInit() override;
  void Inited() override;
  void OnShow(const PanelArgs& para) override;

  // "12.3%": a chance of 0 … 1 to one decimal of a percent.
  static std::string ChanceText(double chance);

 private:
  void Fill(const std::vector<OddsEntry>& entries);

  platform::Node* content_ = nullptr;
};

}  // namespace foundation
