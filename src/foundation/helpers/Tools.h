#pragma once
// Platform helpers: opening links and the game's store page, and a repeating
// timer on the tween library. The engine's link opener is installed at start;
// the choice of link stays here.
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
  // Hands a link to the platform; onOpened runs only once it really opened
  // (a parental gate may refuse or be closed).
  using UrlOpener = std::function<void(const std::string& url, std::function<void()> onOpened)>;

  void SetUrlOpener(UrlOpener opener) { opener_ = std::move(opener); }
  // The application's package identifier, which names its store page.
  void SetPackageId(std::string packageId) { packageId_ = std::move(packageId); }

  void OpenURL(const std::string& url, std::function<void()> onOpened = {});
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
  UrlOpener opener_;
  std::string packageId_;
};

}  // namespace foundation
