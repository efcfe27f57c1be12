/*
 * Takes one rating, lights the stars up to it and leaves the rest to a delayed routine. That
 * routine closes the window, then opens the store or a toast. It works from the panel's name and
 * constants, not from the panel object, which may be gone by then.
 */
#include "outreach/RatePanel.h"

#include "foundation/helpers/Tools.h"
#include "foundation/panels/PanelController.h"
#include "foundation/panels/ToastType.h"
#include "foundation/startup/GameLanuch.h"
#include "platform/Engine.h"
#include "platform/routine/Routine.h"
#include "platform/routine/Wait.h"
#include "platform/scene/Node.h"

namespace outreach {

namespace {

constexpr FloatingClouds::Ranges kCloudRanges = {
    {{-506, -446}, {-529, -469}, {-270, -210}, {-190, -130}, {-263, -203}}};

// Runs on the start-up object, so it outlives the window it closes.
platform::Routine CloseThenGoOn(bool toStore) {
  co_await platform::Seconds(RatePanel::kCloseDelaySeconds);
  foundation::PanelController::Instance().Close(RatePanel::kName);
  if (!toStore) {
    foundation::PanelController::Instance().Open("Toast", {foundation::ToastType::LangID, RatePanel::kThanksToast});
    co_return;
  }
  foundation::Tools::Instance().OpenAppStore([] {
    // The callback may run much later, so the start-up object is looked up again instead of being
    // captured.
    if (foundation::GameLanuch::_instance) foundation::GameLanuch::_instance->isToStore = true;
  });
}

}  // namespace

void RatePanel::OnInit() {
  PanelPath = kName;
  panelOrder = foundation::PanelOrder::CanvasTips;
}

void RatePanel::Inited() {
  if (platform::Node* google = FindNode("Google")) google->SetActive(true);
  Wire("Google/Google/Close", [this] { Close(); });
  for (int n = 1; n <= kStars; ++n)
    Wire("Google/Google/Grid/" + std::to_string(n), [this, n] { OnClickRate(n); }, Press::Instant);
  SetText("Google/Google/des1", kDescriptionText);
  clouds_.Start(engine().tweens(), FindNode("Google/cloth"), kCloudRanges);
}

void RatePanel::OnClosed() { clouds_.Stop(); }

void RatePanel::OnClickRate(int i) {
  if (rated_ || i < 1 || i > kStars) return;
  // Set before the routine starts, so a second tap during the half-second delay cannot start
  // another one.
  rated_ = true;
  for (int n = 1; n <= i; ++n)
    if (platform::Node* lit = FindNode("Google/Google/Grid/" + std::to_string(n) + "/Image")) lit->SetActive(true);
  // The window's own node is the fallback host when there is no start-up object.
  platform::Node* host =
      foundation::GameLanuch::_instance ? &foundation::GameLanuch::_instance->node() : panelTransform;
  // Three stars give false and the toast; four give true and the store.
  if (host) engine().routines().Start(*host, CloseThenGoOn(i > 3));
}

}  // namespace outreach
