#pragma once
// The lucky box: every kBoxEnergy stored energy opens one box, which gives a
// dress item drawn by weight from "proportion_dressup", never one already
// won. The weights are loaded when the window is created and dropped when it
// is destroyed. Nothing in the game adds energy. The won item is shown
// large with a sparkle and its kind, and carries a "new" mark in the
// wardrobe until tried on. "BG/Odds" shows the chance of every item the
// next box can give.
#include "foundation/helpers/Shine.h"
#include "foundation/panels/PanelBase.h"

namespace platform {
class Node;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace platform

namespace dice {

class LuckyPanel : public foundation::PanelBase {
 public:
  static constexpr const char* kName = "LuckyPanel";
  static constexpr const char* kTable = "proportion_dressup";
  static constexpr int kOpenCaptionId = 10078;
  static constexpr int kNoBoxTextId = 10070;
  static constexpr int kAllWonToastId = 10071;
  static constexpr float kShineDegreesPerFrame = 5.0f;
  static constexpr float kStarFadeSeconds = 0.1f;
  static constexpr float kStarSpacingSeconds = 0.1f;
  static constexpr float kRevealSeconds = 0.3f;
  static constexpr int kOddsCaptionId = 10910;
  static constexpr int kOddsTitleId = 10911;
  // The won item is shown this much larger than its cell, with a burst of the shines.
  static constexpr float kWonScale = 1.25f;
  static constexpr float kSparkleSeconds = 0.25f;

  void OnInit() override;
  void Inited() override;
  void Update() override;
  // Also runs when the scene goes down without a close.
  void OnDestroy() override;

  void OnClickOpen();
  void InitValue();
  // The counter and the fill follow the energy; the groups change only when
  // the window opens or a box is asked for.
  void OnEnergyChange(int e);
  bool CanOpen();
  // Opens the odds window with every item the next box can give.
  void OnClickOdds();

  // The item the last opening gave.
  int DressID = 0;
  // False once a draw found nothing left to give.
  bool exisDressID = true;
  platform::ui::Image* Box = nullptr;
  platform::ui::Image* bodyHideSlider = nullptr;
  platform::ui::Image* dressItem = nullptr;
  platform::ui::Text* EnergyText = nullptr;
  platform::Node* Yes = nullptr;
  platform::Node* No = nullptr;
  // "BG/Yes/Won": what the box gave.
  platform::ui::Text* wonText = nullptr;

 private:
  void ShowGroups(bool canOpen);
  void ShowWonItem();

  platform::Node* rays_ = nullptr;
  platform::Node* counterRays_ = nullptr;
  foundation::Shine shine_;
  foundation::Shine counterShine_;
};

}  // namespace dice
