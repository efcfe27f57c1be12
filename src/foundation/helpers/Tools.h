#pragma once
// Platform helpers: the game's store page (opened through the links port)
// and a repeating timer on the tween library.
#include <functional>
#include <string>
#include <string_view>

#include "foundation/core/SingleTon.h"
#include "platform/tween/Tween.h"

namespace platform::tween {
class TweenManager;
}

namespace foundation {

class Tools : public SingleTon<Tools> {
 public:
  // The application's package identifier, which names its store page.
  void SetPackageId(std::string packageId) { packageId_ = std::move(packageId); }

  // Opens StorePageUrl for this platform.
  void OpenAppStore(std::function<void()> onOpened = {});

  // The store page of a package: the store app's own link on Android, the
  // same page on the web everywhere else (a desktop has no store app).
  static std::string StorePageUrl(std::string_view packageId, bool hasStoreApp);

  // If isTrigger, runs repeatAction at once; then every intervalTime seconds
  // runs repeatAction, repeatCount times (negative: forever), and right after
  // the last run endAction. Either action may be empty. Kill the returned
  // tween to stop early.
  static platform::tween::Tween RepeatInterval(platform::tween::TweenManager& tweens, bool isTrigger,
                                               int repeatCount, float intervalTime,
                                               std::function<void()> repeatAction,
                                               std::function<void()> endAction);

 private:
  std::string packageId_;
};

}  // namespace foundation
