/*
 * Journals each Show and passes on events when the test fires them. Show stores the reward
 * callback that EarnReward later uses, and a further Show replaces it. The advert's destructor
 * still writes to the network, which must therefore outlive it.
 */
#include "platform/ads/ScriptedFullScreenAd.h"

#include <algorithm>

#include "platform/ads/ScriptedAdNetwork.h"

namespace platform::ads {

ScriptedFullScreenAd::ScriptedFullScreenAd(ScriptedAdNetwork& network, Kind kind, int serial, std::string responseInfo)
    : network_(network), kind_(kind), serial_(serial), responseInfo_(std::move(responseInfo)) {
  network_.ads_.push_back(this);
}

ScriptedFullScreenAd::~ScriptedFullScreenAd() {
  auto& ads = network_.ads_;
  // The remaining adverts keep their order, which the network's ad() relies on to find the newest.
  ads.erase(std::remove(ads.begin(), ads.end(), this), ads.end());
  network_.Write(std::string(JournalName(kind_)) + " destroy #" + std::to_string(serial_));
}

void ScriptedFullScreenAd::Show(std::function<void(Reward)> onReward) {
  // Repeated shows are counted, not refused, and canShow is not consulted.
  ++shows_;
  onReward_ = std::move(onReward);
  network_.Write(std::string(JournalName(kind_)) + " show #" + std::to_string(serial_));
}

void ScriptedFullScreenAd::Open() { Notify(OnAdFullScreenContentOpened); }
void ScriptedFullScreenAd::RecordImpression() { Notify(OnAdImpressionRecorded); }
void ScriptedFullScreenAd::Click() { Notify(OnAdClicked); }
void ScriptedFullScreenAd::Pay(AdValue value) { Notify(OnAdPaid, value); }
void ScriptedFullScreenAd::EarnReward(Reward reward) { Notify(onReward_, reward); }
void ScriptedFullScreenAd::Close() { Notify(OnAdFullScreenContentClosed); }
void ScriptedFullScreenAd::FailToOpen(AdError error) { Notify(OnAdFullScreenContentFailed, error); }

}  // namespace platform::ads
