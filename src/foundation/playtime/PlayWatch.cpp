/*
 * Feeds PlayLimit from the frame loop. Update gathers frame time and passes it on about once a
 * second, then Check reads what is left and either sets the hub clock or starts the break. The
 * count is also stored when focus is lost, when a break begins and when the component is
 * destroyed.
 */
#include "foundation/playtime/PlayWatch.h"

#include "foundation/events/EventCenter.h"
#include "foundation/panels/PanelController.h"
#include "foundation/ports/PlayClock.h"
#include "foundation/playtime/BreakPanel.h"
#include "foundation/playtime/HubClock.h"
#include "foundation/playtime/PlayLimit.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace foundation {

namespace {
bool BreakShown() {
  PanelBase* panel = PanelController::Instance().Find(BreakPanel::kName);
  // A panel that is found but caching does not count as shown.
  return panel && !panel->isCaching;
}
}  // namespace

void PlayWatch::Start() { PlayLimit::Instance().Start(ports::PlayClock::Get().LocalNow()); }

void PlayWatch::Update() {
  platform::Engine* engine = node().scene().engine();
  if (!engine || !inFront_ || PanelController::Instance().LastScreen().empty() || BreakShown()) return;
  // The first screen shown: a start past the limit breaks at once.
  if (!checked_) {
    checked_ = true;
    Check();
    if (BreakShown()) return;
  }
  sinceTick_ += engine->clock().unscaledDeltaTime();
  if (sinceTick_ < kTickSeconds) return;
  // The whole sum is handed over, not a flat second: three frames of 0.4 s count as 1.2, so slow
  // frames lose nothing.
  PlayLimit::Instance().Count(sinceTick_, ports::PlayClock::Get().LocalNow());
  sinceTick_ = 0;
  Check();
}

void PlayWatch::Check() {
  const DateTime now = ports::PlayClock::Get().LocalNow();
  const std::optional<int> left = PlayLimit::Instance().SecondsLeft(now);
  HubClock::Show(left && *left <= PlayLimit::kWarnSeconds ? left : std::nullopt);
  if (left && *left <= 0) TakeBreak();
}

void PlayWatch::TakeBreak() {
  platform::Log::Info("Play time is up: time for a break");
  PlayLimit::Instance().Store();
  // What is open is kept first; the break window then covers everything.
  EventCenter::Broadcast(EventType::BreakComing);
  // Check has just shown the clock for the last seconds, so it is hidden again here.
  HubClock::Show(std::nullopt);
  PanelController::Instance().Open(BreakPanel::kName);
}

void PlayWatch::OnFocus(bool hasFocus) {
  inFront_ = hasFocus;
  if (!hasFocus) PlayLimit::Instance().Store();
}

void PlayWatch::OnDestroy() { PlayLimit::Instance().Store(); }

}  // namespace foundation
