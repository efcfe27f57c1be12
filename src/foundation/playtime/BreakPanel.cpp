/*
 * Shows the break window and sends both of its buttons through the grown-up gate. The wave tween
 * lives from Inited to OnDestroy, while the banner is held only from OnShow to OnClosed.
 */
#include "foundation/playtime/BreakPanel.h"

#include "foundation/panels/PanelController.h"
#include "foundation/ports/GrownUpGate.h"
#include "foundation/playtime/PlayLimit.h"
#include "platform/Engine.h"
#include "platform/scene/Node.h"

namespace foundation {

void BreakPanel::OnInit() {
  PanelPath = kName;
  panelOrder = PanelOrder::CanvasTips;
}

void BreakPanel::Inited() {
  Wire("BG/More", [this] { Reopen([] { PlayLimit::Instance().GrantMore(); }); });
  Wire("BG/Day", [this] { Reopen([] { PlayLimit::Instance().GrantRestOfDay(); }); });
  if (platform::Node* hand = FindNode("BG/Picture/Hand")) {
    // Starts at -8 degrees and swings to 8, so the endless yoyo rocks the hand evenly around zero.
    hand->rect().SetRotation(-kWaveDegrees / 2);
    wave_ = engine().tweens().Rotate(*hand, kWaveDegrees / 2, kWaveSeconds)
                .SetEase(platform::tween::Ease::InOutSine)
                .SetLoops(-1, platform::tween::LoopType::Yoyo)
                .SetDecorative();
  }
}

void BreakPanel::OnShow(const PanelArgs&) {
  SetTexts();
  bannerHold_.emplace();
}

void BreakPanel::OnClosed() {
  bannerHold_.reset();
}

void BreakPanel::OnDestroy() { wave_.Kill(); }

void BreakPanel::SetTexts() {
  SetText("BG/Title", kTitleText);
  SetText("BG/Note", kNoteText);
  SetText("BG/Grownups", kGrownupsText);
  SetText("BG/More/Text", kMoreText);
  SetText("BG/Day/Text", kDayText);
}

// Takes a plain function pointer, so the callback given to the gate holds nothing of this panel;
// for the same reason it closes the window by name.
void BreakPanel::Reopen(void (*grant)()) {
  // The panel may be gone when the answer comes; the grant is not.
  ports::GrownUpGate::Get().Ask([grant] {
    grant();
    PanelController::Instance().Close(kName);
  });
}

}  // namespace foundation
