/*
 * Queues what the code under test asks for and lets the test finish it by hand. Load callbacks
 * wait in one queue per kind, and the succeed and fail calls go through Complete, which answers
 * the oldest. Adverts and banners enter and leave ads_ and banners_ themselves as they are built
 * and destroyed; those pointers own nothing, and the network must outlive the objects behind them.
 */
#include "platform/ads/ScriptedAdNetwork.h"

#include <algorithm>

#include "platform/ads/ScriptedBannerView.h"
#include "platform/ads/ScriptedFullScreenAd.h"

namespace platform::ads {

const char* JournalName(FullScreenAd::Kind kind) {
  return kind == FullScreenAd::Kind::Interstitial ? "interstitial" : "rewarded";
}

ScriptedAdNetwork::~ScriptedAdNetwork() = default;

void ScriptedAdNetwork::SetRequestConfiguration(const RequestConfiguration& configuration) {
  configuration_ = configuration;
  Write("configure");
}

void ScriptedAdNetwork::Initialize(InitCallback done) {
  initialize_ = std::move(done);
  Write("initialize");
}

void ScriptedAdNetwork::CompleteInitialize(const std::vector<AdapterStatus>& adapters) {
  // Moved out and cleared before the call, so a callback that calls Initialize again does not have
  // its new request wiped.
  InitCallback done = std::move(initialize_);
  initialize_ = nullptr;
  if (done) done(adapters);
}

std::unique_ptr<BannerView> ScriptedAdNetwork::CreateBannerView(const std::string& unitId, AdSize size,
                                                                AdPosition position) {
  Write("banner create " + unitId);
  return std::make_unique<ScriptedBannerView>(*this, unitId, size, position);
}

void ScriptedAdNetwork::LoadInterstitial(const std::string& unitId, LoadCallback done) {
  Write("interstitial load " + unitId);
  interstitialLoads_.push_back(std::move(done));
}

void ScriptedAdNetwork::LoadRewarded(const std::string& unitId, LoadCallback done) {
  Write("rewarded load " + unitId);
  rewardedLoads_.push_back(std::move(done));
}

bool ScriptedAdNetwork::Complete(FullScreenAd::Kind kind, std::unique_ptr<FullScreenAd> ad,
                                 std::optional<AdError> error) {
  auto& pending = Pending(kind);
  if (pending.empty()) return false;
  LoadCallback done = std::move(pending.front());
  // Popped before the call because the callback may queue another load of the same kind.
  pending.pop_front();
  done(std::move(ad), std::move(error));
  return true;
}

bool ScriptedAdNetwork::SucceedLoad(FullScreenAd::Kind kind, std::string responseInfo) {
  // Checked before the advert is built, so a call with nothing pending uses up no serial and
  // journals no destroy line.
  if (Pending(kind).empty()) return false;
  return Complete(kind, std::make_unique<ScriptedFullScreenAd>(*this, kind, ++serial_, std::move(responseInfo)),
                  std::nullopt);
}

bool ScriptedAdNetwork::FailLoad(FullScreenAd::Kind kind, AdError error) {
  return Complete(kind, nullptr, std::move(error));
}

bool ScriptedAdNetwork::FailLoadWithNothing(FullScreenAd::Kind kind) { return Complete(kind, nullptr, std::nullopt); }

ScriptedFullScreenAd* ScriptedAdNetwork::ad(FullScreenAd::Kind kind) const {
  // Searches from the back, where the newest are: with interstitial #1, rewarded #2 and
  // interstitial #3 alive, asking for an interstitial gives #3.
  auto found = std::find_if(ads_.rbegin(), ads_.rend(), [kind](auto* a) { return a->kind() == kind; });
  return found == ads_.rend() ? nullptr : *found;
}

ScriptedBannerView* ScriptedAdNetwork::banner() const { return banners_.empty() ? nullptr : banners_.back(); }

}  // namespace platform::ads
