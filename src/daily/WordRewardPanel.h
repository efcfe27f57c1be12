#pragma once
// Shows the letter a goal claim has just won, at its own size; the
// full-screen "mask" closes it. Opened with {int letterIndex}; the claim has
// already stored the letter, so a window that fails to open loses nothing.
#include <map>
#include <string>

#include "foundation/panels/PopupPanel.h"

namespace daily {

class WordRewardPanel : public foundation::PopupPanel {
 public:
  static constexpr const char* kName = "WordRewardPanel";
  static constexpr const char* kLetterSheet = "dicecommon";

  void OnInit() override;
  void Inited() override;
  void OnShow(const foundation::PanelArgs& para) override;

  platform::Node* showWord = nullptr;
  std::map<int, std::string> quilletArr;
};

}  // namespace daily
