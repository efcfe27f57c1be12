#pragma once
// The title screen, the first screen of a run. Its start button leads to the
// dress-up screen on the very first game and to the room afterwards; other
// buttons open the dice board, the lucky box, the suit book and the debug
// panel, and an underlined link opens the privacy policy whose address is
// the "global" entry kPrivacyUrlKey. The lucky-box button shows how many
// boxes the stored energy opens and shakes while there is at least one.
#include <functional>

#include "foundation/panels/PanelBase.h"
#include "platform/core/Math.h"
#include "platform/routine/Routine.h"
#include "platform/tween/Tween.h"

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace dice {

class DiceStartPanel : public foundation::PanelBase {
 public:
  static constexpr const char* kName = "DiceStartPanel";
  static constexpr const char* kPrivacyUrlKey = "PrivacyURL";
  static constexpr int kDiceCaptionId = 10246;
  static constexpr int kPrivacyTextId = 10950;

  void OnInit() override;
  void Inited() override;
  // Also runs when the scene goes down without a close.
  void OnDestroy() override;
  void OnLanguageChanged() override;

  // Shows the boxes `e` energy opens on the lucky-box button.
  void OnEnergyChange(int e);

  // Underlines `text` with a child "Underline" of "_" characters as wide as
  // the text, and makes the text a button that runs `action`.
  static void CreateLink(platform::ui::Text& text, std::function<void()> action);
  // As many underscores as make the text's width.
  static void FitUnderline(const platform::ui::Text& text, platform::ui::Text& underline);

  // Null until the layout is ready.
  platform::ui::Text* EnergyText = nullptr;
  platform::ui::Button* StartButton = nullptr;

 private:
  platform::Routine WaitInit();
  // Until the cross-promotion manager exists the request is only logged.
  void AskCrossPromotionAutoShow();
  void StartAnimations();
  // The caption and the logo of the current language.
  void ShowLanguage();
  void OpenPrivacyPolicy();

  platform::Node* toLucky_ = nullptr;
  platform::Node* energyPoint_ = nullptr;
  platform::tween::Tween shake_;
  platform::Vec3 toLuckyScale_{1, 1, 1};
};

}  // namespace dice
