/*
 * Opens the game's store page through the links port, and runs a repeating action on a tween with
 * a countdown to its end. The two jobs share no state: the store link needs the package identifier
 * set beforehand, while the timer is static and keeps its count inside its own callback.
 */
#include "foundation/helpers/Tools.h"

#include <memory>

#include "foundation/ports/Links.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenManager.h"

namespace foundation {

// Without an identifier this only logs, and onOpened is never called.
void Tools::OpenAppStore(std::function<void()> onOpened) {
  if (packageId_.empty()) {
    platform::Log::Error("No package identifier set; cannot open the store page");
    return;
  }
#ifdef __ANDROID__
  constexpr bool hasStoreApp = true;
#else
  constexpr bool hasStoreApp = false;
#endif
  ports::Links::Get().Open(StorePageUrl(packageId_, hasStoreApp), std::move(onOpened));
}

std::string Tools::StorePageUrl(std::string_view packageId, bool hasStoreApp) {
  std::string prefix = hasStoreApp ? "market://details?id=" : "https://play.google.com/store/apps/details?id=";
  return prefix + std::string(packageId);
}

platform::tween::Tween Tools::RepeatInterval(platform::tween::TweenManager& tweens, bool isTrigger, int repeatCount,
                                             float intervalTime, std::function<void()> repeatAction,
                                             std::function<void()> endAction) {
  if (isTrigger && repeatAction) repeatAction();
  // Shared by every copy of the callback, so the count goes on wherever the tween keeps it. With
  // repeatCount 3 it falls 2, 1, 0 and endAction follows the third repeatAction; the immediate
  // isTrigger run is not counted.
  auto remaining = std::make_shared<int>(repeatCount);
  platform::tween::Tween timer = tweens.Value(0, 0, intervalTime, nullptr);
  timer.SetLoops(repeatCount).OnStepComplete([remaining, repeatAction, endAction] {
    if (repeatAction) repeatAction();
    // A timer that runs forever never reaches its end.
    if (*remaining < 0) return;
    if (--*remaining <= 0 && endAction) endAction();
  });
  return timer;
}

}  // namespace foundation
