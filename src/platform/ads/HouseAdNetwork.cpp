/*
 * Plays the part of an ad service with timers. Both kinds of load pass through Load and
 * AfterLoadDelay to Later, which starts a routine on the scene root and keeps its handle. The
 * delayed load calls capture this, so the destructor stops the pending routines before the members
 * they use go away. Banners and adverts get a reference to the network, which lends them one
 * overlay, made on demand, and deals out promos in rotation.
 */
#include "platform/ads/HouseAdNetwork.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/ads/HouseAdOverlay.h"
#include "platform/ads/HouseBannerView.h"
#include "platform/ads/HouseFullScreenAd.h"

namespace platform::ads {

namespace {

// The parameters are taken by value because the coroutine outlives the caller's statement;
// references would dangle across the wait.
Routine Delayed(double seconds, std::function<void()> call) {
  co_await RealSeconds(seconds);
  call();
}

}  // namespace

HouseAdNetwork::HouseAdNetwork(Engine& engine, HouseAdSettings settings, LanguageSource language, TextLookup lookup)
    : engine_(engine), settings_(std::move(settings)), language_(std::move(language)), lookup_(std::move(lookup)) {}

HouseAdNetwork::~HouseAdNetwork() {
  for (const RoutineHandle& handle : pending_) handle.Stop();
  if (HouseAdOverlay* overlay = overlay_.get()) overlay->node().Destroy();
}

RoutineHandle HouseAdNetwork::Later(double seconds, std::function<void()> call) {
  // Finished routines are dropped here, so the list doesn't grow with each load.
  std::erase_if(pending_, [](const RoutineHandle& handle) { return !handle.running(); });
  // The root never goes away, so only Stop ends these.
  RoutineHandle handle = engine_.routines().Start(engine_.scene().root(), Delayed(seconds, std::move(call)));
  pending_.push_back(handle);
  return handle;
}

void HouseAdNetwork::Initialize(InitCallback done) {
  Later(0, [done = std::move(done)] { done({{"HouseAdapter", AdapterState::Ready, "House adverts"}}); });
}

// SetFailureRate stores its value unchecked, and bernoulli_distribution requires a probability
// from 0 to 1, hence the clamp.
RoutineHandle HouseAdNetwork::AfterLoadDelay(std::function<void(std::optional<AdError>)> done) {
  return Later(settings_.loadDelaySeconds, [this, done = std::move(done)] {
    // Drawn when the load ends, so a rate changed meanwhile applies.
    bool fails = std::bernoulli_distribution(std::clamp(settings_.failureRate, 0.0, 1.0))(random_);
    done(fails ? std::optional<AdError>(AdError{3, "No fill."}) : std::nullopt);
  });
}

std::unique_ptr<BannerView> HouseAdNetwork::CreateBannerView(const std::string& unitId, AdSize size,
                                                             AdPosition position) {
  return std::make_unique<HouseBannerView>(*this, unitId, size, position);
}

void HouseAdNetwork::LoadInterstitial(const std::string& unitId, LoadCallback done) {
  Load(FullScreenAd::Kind::Interstitial, unitId, std::move(done));
}

void HouseAdNetwork::LoadRewarded(const std::string& unitId, LoadCallback done) {
  Load(FullScreenAd::Kind::Rewarded, unitId, std::move(done));
}

void HouseAdNetwork::Load(FullScreenAd::Kind kind, const std::string& unitId, LoadCallback done) {
  AfterLoadDelay([this, kind, unitId, done = std::move(done)](std::optional<AdError> error) {
    if (error) {
      done(nullptr, std::move(error));
      return;
    }
    // Only a successful load uses up a serial number; the first advert gets 1.
    done(std::make_unique<HouseFullScreenAd>(*this, kind, unitId, ++serial_), std::nullopt);
  });
}

HouseAdOverlay& HouseAdNetwork::overlay() {
  if (!overlay_) {
    HouseAdOverlay& created = HouseAdOverlay::Create(engine_);
    overlay_ = created.node().GetRef<HouseAdOverlay>();
  }
  return *overlay_.get();
}

// With four promos the fifth call returns the first again; an empty list gives a default
// HousePromo instead of a modulo by zero.
HousePromo HouseAdNetwork::NextPromo() {
  if (settings_.promos.empty()) return {};
  return settings_.promos[nextPromo_++ % settings_.promos.size()];
}

std::pair<std::string, std::string> HouseAdNetwork::PromoTexts(const HousePromo& promo) const {
  if (!lookup_) return {};
  return {lookup_(promo.title), lookup_(promo.body)};
}

}  // namespace platform::ads
