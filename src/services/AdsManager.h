#pragma once
// The one behaviour that talks to the ad network. It starts the network with
// child-directed settings on its first frame, keeps a banner, an interstitial
// and a rewarded advert loaded (reloading each after use and retrying failed
// loads after a delay), and offers screens the two show operations:
//   AdsManager::_instance->ShowRewardAd([this] { GrantSpins(); });
//   AdsManager::_instance->ShowInterstitialAd();
// A rewarded advert's callback runs 0.5 s after the advert closes, and only
// then; a screen must not rely on it running at all. Interstitials are shown
// at most once per 30 s of game time, counting from the last interstitial or
// completed rewarded advert. Everything runs on the main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdNetwork.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace platform {
class Engine;
class Node;
}  // namespace platform

namespace services {

struct AdUnitIds {
  std::string rewarded, interstitial, banner;
};

class AdsManager : public platform::Behaviour {
 public:
  // The running object, or null.
  static AdsManager* _instance;

  AdsManager(std::unique_ptr<platform::ads::AdNetwork> network, AdUnitIds ids);
  ~AdsManager() override;

  // Puts an AdsManager on a new node "AdsManager" under `parent`.
  static AdsManager& Create(platform::Node& parent, std::unique_ptr<platform::ads::AdNetwork> network, AdUnitIds ids);
  // The desktop set-up, under the scene root: the house network with its
  // settings file "house_ads.json" in the data folder, in the player's
  // language, its feature texts from the game's language table.
  static AdsManager& CreateWithHouseNetwork(platform::Engine& engine);

  void ShowRewardAd(std::function<void()> callBack);
  void ShowInterstitialAd();
  // Takes the banner off the screen (for a photo of the room) and puts it
  // back; a banner that loads meanwhile waits until it may show.
  void SetBannerHidden(bool hidden);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void InitAds();
  void initBnanner();
  void DestroyBanner();
  void ShowBnanner();
  void BannerLoadFail();
  void LoadInterstitialAd();
  void DestroyinterstitialAd();
  void InterstitialAdLoadFail();
  void RegisterInterstitialHandlers(platform::ads::FullScreenAd& ad);
  void LoadRewardAd();
  void DestroyRewardAd();
  void RewardAdLoadFail();
  void RegisterRewardVideoEventHandlers(platform::ads::FullScreenAd& ad);
  void CloseInterstitialGate();
  platform::tween::Tween RepeatInterval(bool isTrigger, int repeatCount, float intervalTime,
                                        std::function<void()> repeatAction, std::function<void()> endAction);
  platform::Engine& engine() const;

  // Declared first so it goes last: the adverts below belong to it.
  std::unique_ptr<platform::ads::AdNetwork> network_;
  platform::tween::Tween lateBannerTween;
  platform::tween::Tween InterstitialTween;
  platform::tween::Tween RewardTween;
  std::string rewardId, interstitialId, bannerId;
  std::unique_ptr<platform::ads::BannerView> _bannerView;
  bool bannerHidden_ = false;
  std::unique_ptr<platform::ads::FullScreenAd> _interstitialAd;
  bool isCanShowAds = true;
  float interstioalTime = 0;
  float interstioalCD = 30;
  std::unique_ptr<platform::ads::FullScreenAd> _rewardedAd;
  std::function<void()> RewardCallBack;
};

}  // namespace services
