/*
 * Runs the loading, showing and replacing of a banner, an interstitial and a rewarded advert on
 * one AdNetwork. Awake publishes the object in _instance, Start configures and initialises the
 * network, and the network's answer starts the three loads. Load results come back through
 * callbacks that store the advert and attach its handlers, or set a RepeatInterval timer for
 * another attempt. Both full-screen kinds share one gate, isCanShowAds, which their close handling
 * shuts and Update reopens.
 */
#include "services/AdsManager.h"

#include <sstream>

#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/settings/ParentSettings.h"
#include "foundation/tables/CommonData.h"
#include "platform/Engine.h"
#include "platform/ads/HouseAdNetwork.h"
#include "platform/ads/HouseAdSettings.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "services/SDKLocalData.h"

namespace services {

using platform::Log::Error;
using platform::Log::Info;
using namespace platform::ads;

AdsManager* AdsManager::_instance = nullptr;

namespace {

// The word collection's "watch a video" goal.
constexpr int kWatchVideoGoal = 6;

// "{0}" and "{1}" of a log text.
std::string Filled(std::string text, const std::string& first, const std::string& second) {
  // Only the first occurrence of each mark is replaced, and a text without a mark passes through
  // unchanged. "Banner view paid {0} {1}." with "5000" and "USD" becomes "Banner view paid 5000
  // USD."
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, first);
  if (auto at = text.find("{1}"); at != std::string::npos) text.replace(at, 3, second);
  return text;
}

// The amount is logged in micros as received, so 1500000 appears as "1500000", not as 1.5.
std::string Paid(const char* text, const AdValue& value) {
  return Filled(text, std::to_string(value.valueMicros), value.currencyCode);
}

// A stream prints 1.0 as "1", where std::to_string would give "1.000000".
std::string Amount(double amount) {
  std::ostringstream out;
  out << amount;
  return out.str();
}

}  // namespace

AdsManager::AdsManager(std::unique_ptr<AdNetwork> network, AdUnitIds ids)
    : network_(std::move(network)),
      rewardId(std::move(ids.rewarded)),
      interstitialId(std::move(ids.interstitial)),
      bannerId(std::move(ids.banner)) {}

AdsManager::~AdsManager() = default;

AdsManager& AdsManager::Create(platform::Node& parent, std::unique_ptr<AdNetwork> network, AdUnitIds ids) {
  return parent.AddChild("AdsManager")->Add<AdsManager>(std::move(network), std::move(ids));
}

AdsManager& AdsManager::CreateWithHouseNetwork(platform::Engine& engine) {
  HouseAdSettings settings = HouseAdSettings::Load(engine.paths().persistentData + "/house_ads.json");
  // The unit ids are copied out here because settings is moved into the network below.
  AdUnitIds ids{settings.rewardedUnitId, settings.interstitialUnitId, settings.bannerUnitId};
  // An id with no row in the language table gives an empty text instead of a null access.
  auto lookup = [](int id) -> std::string {
    const auto* row = foundation::CommonData::Instance().LanguageData.Find(id);
    return row ? row->text : std::string();
  };
  return Create(engine.scene().root(),
                std::make_unique<HouseAdNetwork>(engine, std::move(settings),
                                               [] { return foundation::ParentSettings::Instance().ShownLanguage(); }, lookup),
                std::move(ids));
}

platform::Engine& AdsManager::engine() const { return *node().scene().engine(); }

void AdsManager::Awake() {
  if (_instance && _instance != this) Error("A second AdsManager was created; the newest one serves the adverts.");
  _instance = this;
}

void AdsManager::Start() { InitAds(); }

// Clears the pointer only while it still names this object, so an older manager going away does
// not disconnect a newer one that replaced it in Awake.
void AdsManager::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

// Time is added up only while the gate is shut. At 60 frames a second the default 30 s takes about
// 1800 updates, and reaching exactly 30 is enough to open it.
void AdsManager::Update() {
  if (isCanShowAds) return;
  interstioalTime += engine().clock().deltaTime();
  if (interstioalCD <= interstioalTime) {
    interstioalTime = 0;
    isCanShowAds = true;
  }
}

// Resetting the time makes a second closing start the full wait again: shut at 0 s and again at 20
// s, the gate opens at 50 s.
void AdsManager::CloseInterstitialGate() {
  isCanShowAds = false;
  interstioalTime = 0;
}

void AdsManager::ShowRewardAd(std::function<void()> callBack) {
  // When no advert is ready the new callBack is dropped without running, and one stored earlier is
  // left alone.
  if (!_rewardedAd || !_rewardedAd->CanShowAd()) {
    Error("Rewarded ad is not ready yet.");
    return;
  }
  // Stored before Show so that the close handler can find it. The reward handler passed to Show
  // only writes a log line.
  RewardCallBack = std::move(callBack);
  Info("Showing rewarded ad.");
  _rewardedAd->Show(
      [](Reward reward) { Info(Filled("Rewarded ad granted a reward: {0} {1}", Amount(reward.amount), reward.type)); });
}

void AdsManager::ShowInterstitialAd() {
  // The gate is only read here. It shuts when the advert closes, so an advert that fails to open
  // does not cost the player a wait.
  if (isCanShowAds && _interstitialAd && _interstitialAd->CanShowAd()) {
    Info("Showing interstitial ad.");
    _interstitialAd->Show(nullptr);
    return;
  }
  Error("Interstitial ad is not ready yet.");
}

void AdsManager::InitAds() {
  // Reads the current configuration and changes two fields, which keeps the network's other
  // settings. It is set before Initialize so that the first requests already carry it.
  RequestConfiguration configuration = network_->GetRequestConfiguration();
  configuration.tagForChildDirectedTreatment = TagForChildDirectedTreatment::True;
  configuration.maxAdContentRating = MaxAdContentRating::G;
  network_->SetRequestConfiguration(configuration);
  network_->Initialize([this](const std::vector<AdapterStatus>& adapters) {
    Info("Ad network initialised.");
    for (const AdapterStatus& adapter : adapters) {
      Info("Adapter name:" + adapter.name);
      Info("AdapterStatus :" + std::string(Name(adapter.state)));
    }
    initBnanner();
    LoadInterstitialAd();
    LoadRewardAd();
  });
}

// Banner.

void AdsManager::initBnanner() {
  if (_bannerView) DestroyBanner();
  Info("bannner ID:" + bannerId);
  _bannerView = network_->CreateBannerView(bannerId, AdSize::Banner(), AdPosition::Top);
  BannerView& view = *_bannerView;
  // The handlers are attached before LoadAd, so a result that arrives at once still finds them.
  view.OnBannerAdLoaded = [this] {
    Info("Banner view loaded an ad with response : " + _bannerView->GetResponseInfo());
    ShowBnanner();
  };
  view.OnBannerAdLoadFailed = [this](AdError error) {
    Error("Banner view failed to load an ad with error : " + error.ToString());
    BannerLoadFail();
  };
  view.OnAdPaid = [](AdValue value) { Info(Paid("Banner view paid {0} {1}.", value)); };
  view.OnAdImpressionRecorded = [] { Info("Banner view recorded an impression."); };
  view.OnAdClicked = [] { Info("Banner view was clicked."); };
  view.OnAdFullScreenContentOpened = [] { Info("Banner view full screen content opened."); };
  view.OnAdFullScreenContentClosed = [] { Info("Banner view full screen content closed."); };
  view.LoadAd();
}

void AdsManager::DestroyBanner() {
  Info("Destroying banner view.");
  _bannerView.reset();
}

void AdsManager::SetBannerHidden(bool hidden) {
  // Kept even when there is no banner yet, because ShowBnanner checks it once a later one has
  // loaded.
  bannerHidden_ = hidden;
  if (!_bannerView) return;
  if (hidden)
    _bannerView->Hide();
  else
    ShowBnanner();
}

void AdsManager::ShowBnanner() {
  if (!_bannerView || bannerHidden_) return;
  Info("Showing banner view.");
  _bannerView->Show();
}

void AdsManager::BannerLoadFail() {
  // One loop of 5 s, after which initBnanner drops the failed view and builds a new one.
  lateBannerTween = RepeatInterval(false, 1, 5, nullptr, [this] {
    initBnanner();
    lateBannerTween.Kill();
  });
}

// Interstitial.

void AdsManager::LoadInterstitialAd() {
  // The old advert goes before the request, so ShowInterstitialAd reports "not ready" until the
  // new one arrives.
  if (_interstitialAd) DestroyinterstitialAd();
  Info("Loading interstitial ad.");
  Info("interstitialId ID:" + interstitialId);
  network_->LoadInterstitial(interstitialId, [this](std::unique_ptr<FullScreenAd> ad, std::optional<AdError> error) {
    // A missing advert counts as a failure even without an error; the inner branch only picks the
    // log text.
    if (error || !ad) {
      if (error)
        Error("Interstitial ad failed to load an ad with error : " + error->ToString());
      else
        Error("Unexpected error: Interstitial load event fired with null ad and null error.");
      InterstitialAdLoadFail();
      return;
    }
    Info("Interstitial ad loaded with response : " + ad->GetResponseInfo());
    _interstitialAd = std::move(ad);
    RegisterInterstitialHandlers(*_interstitialAd);
  });
}

void AdsManager::DestroyinterstitialAd() {
  Info("Destroying interstitial ad.");
  _interstitialAd.reset();
}

void AdsManager::InterstitialAdLoadFail() {
  // Waits 10 s, twice the banner's delay, before asking again.
  InterstitialTween = RepeatInterval(false, 1, 10, nullptr, [this] {
    LoadInterstitialAd();
    InterstitialTween.Kill();
  });
}

void AdsManager::RegisterInterstitialHandlers(FullScreenAd& ad) {
  ad.OnAdPaid = [](AdValue value) { Info(Paid("Interstitial ad paid {0} {1}.", value)); };
  ad.OnAdImpressionRecorded = [] { Info("Interstitial ad recorded an impression."); };
  ad.OnAdClicked = [] { Info("Interstitial ad was clicked."); };
  ad.OnAdFullScreenContentOpened = [] { Info("Interstitial ad full screen content opened."); };
  ad.OnAdFullScreenContentClosed = [this] {
    Info("Interstitial ad full screen content closed.");
    LoadInterstitialAd();
    CloseInterstitialGate();
    SDKLocalData::SetIntsertAdShowedCount(SDKLocalData::IntsertAdShowedCount() + 1);
  };
  // A failed opening only requests a replacement: the gate stays as it was and the shown count
  // does not rise.
  ad.OnAdFullScreenContentFailed = [this](AdError error) {
    Error("Interstitial ad failed to open full screen content with error : " + error.ToString());
    LoadInterstitialAd();
  };
}

// Rewarded.

void AdsManager::LoadRewardAd() {
  if (_rewardedAd) DestroyRewardAd();
  Info("Loading rewarded ad.");
  network_->LoadRewarded(rewardId, [this](std::unique_ptr<FullScreenAd> ad, std::optional<AdError> error) {
    if (error || !ad) {
      if (error)
        Error("Rewarded ad failed to load an ad with error : " + error->ToString());
      else
        Error("Unexpected error: Rewarded load event fired with null ad and null error.");
      // Retried like the interstitial: one failure must not leave every
      // advert button dead for the rest of the run.
      RewardAdLoadFail();
      return;
    }
    Info("Rewarded ad loaded with response : " + ad->GetResponseInfo());
    _rewardedAd = std::move(ad);
    RegisterRewardVideoEventHandlers(*_rewardedAd);
  });
}

void AdsManager::DestroyRewardAd() {
  Info("Destroying rewarded ad.");
  _rewardedAd.reset();
}

void AdsManager::RewardAdLoadFail() {
  RewardTween = RepeatInterval(false, 1, 10, nullptr, [this] {
    LoadRewardAd();
    RewardTween.Kill();
  });
}

void AdsManager::RegisterRewardVideoEventHandlers(FullScreenAd& ad) {
  ad.OnAdPaid = [](AdValue value) { Info(Paid("Rewarded ad paid {0} {1}.", value)); };
  ad.OnAdImpressionRecorded = [] { Info("Rewarded ad recorded an impression."); };
  ad.OnAdClicked = [] { Info("Rewarded ad was clicked."); };
  ad.OnAdFullScreenContentOpened = [] { Info("Rewarded ad full screen content opened."); };
  ad.OnAdFullScreenContentClosed = [this] {
    Info("Rewarded ad full screen content closed.");
    LoadRewardAd();
    // The half second starts when the advert closes. The timer is bound to this node, so if the
    // manager goes within that time, neither the count nor the callback follows.
    RepeatInterval(false, 1, 0.5f, nullptr, [this] {
      // Taken out first, and the gate closed first, so a callback that asks
      // for another advert neither loses its own callback nor gets an
      // interstitial straight after the rewarded one.
      std::function<void()> callBack = std::move(RewardCallBack);
      RewardCallBack = nullptr;
      CloseInterstitialGate();
      SDKLocalData::SetRewardAdShowedCount(SDKLocalData::RewardAdShowedCount() + 1);
      foundation::PlayerProgress::Instance().GameData().SetCollectItem(kWatchVideoGoal, false);
      // The count and the goal are already updated when the callback runs, so it sees the new
      // values.
      if (callBack) callBack();
    });
  };
  ad.OnAdFullScreenContentFailed = [this](AdError error) {
    Error("Rewarded ad failed to open full screen content with error : " + error.ToString());
    LoadRewardAd();
  };
}

// Uses a tween from 0 to 0 purely as a clock. With isTrigger true, repeatCount 3 and intervalTime
// 2, repeatAction runs at 0, 2, 4 and 6 s, and endAction once at 6 s.
platform::tween::Tween AdsManager::RepeatInterval(bool isTrigger, int repeatCount, float intervalTime,
                                                  std::function<void()> repeatAction, std::function<void()> endAction) {
  if (isTrigger && repeatAction) repeatAction();
  // A timer bound to this node, so it ends with it.
  return engine()
      .tweens()
      .Value(node(), 0, 0, intervalTime, nullptr)
      .SetEase(platform::tween::Ease::Linear)
      .SetLoops(repeatCount)
      .OnStepComplete(
          [repeatCount, repeatAction = std::move(repeatAction), endAction = std::move(endAction)]() mutable {
            // repeatCount is the lambda's own copy, counted down across steps, which is why the
            // lambda is mutable. The last step runs repeatAction before endAction.
            if (repeatAction) repeatAction();
            if (--repeatCount <= 0 && endAction) endAction();
          });
}

}  // namespace services
