#pragma once
// "Time for a break!": the calm full-screen picture at the end of today's
// play time, the doll waving slowly; no flashing and no sound. It has no
// close: only a grown-up past the parental gate opens the game again, for
// 15 more minutes ("More") or for the rest of the day ("Day").
#include <optional>

#include "foundation/panels/PanelBase.h"
#include "foundation/ports/BannerHold.h"
#include "platform/tween/Tween.h"

namespace foundation {

class BreakPanel : public PanelBase {
 public:
  static constexpr const char* kName = "BreakPanel";
  static constexpr int kTitleText = 11200;
  static constexpr int kNoteText = 11201;
  static constexpr int kGrownupsText = 11202;
  static constexpr int kMoreText = 11203;
  static constexpr int kDayText = 11204;
  // One slow wave each way.
  static constexpr float kWaveDegrees = 16, kWaveSeconds = 1.4f;

  void OnInit() override;
  void Inited() override;
  void OnShow(const PanelArgs& para) override;
  void OnLanguageChanged() override { SetTexts(); }
  void OnClosed() override;
  void OnDestroy() override;

 private:
  void SetTexts();
  // Asks a grown-up, then runs `grant` and closes the break.
  void Reopen(void (*grant)());

  platform::tween::Tween wave_;
  // The advert banner has no place on a calm picture.
  std::optional<ports::BannerHold> bannerHold_;
};

}  // namespace foundation
