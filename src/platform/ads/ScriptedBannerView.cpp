/*
 * Keeps a banner's state as two flags and journals the calls made on it, while its events fire
 * when the test asks. LoadAd only marks a load as pending; SucceedLoad or FailLoad clears the mark
 * and notifies. The view is in the network's list while it lives, so the network must outlive it.
 */
#include "platform/ads/ScriptedBannerView.h"

#include <algorithm>

#include "platform/ads/ScriptedAdNetwork.h"

namespace platform::ads {

ScriptedBannerView::ScriptedBannerView(ScriptedAdNetwork& network, std::string unitId, AdSize size, AdPosition position)
    : network_(network), unitId_(std::move(unitId)), size_(size), position_(position) {
  network_.banners_.push_back(this);
}

ScriptedBannerView::~ScriptedBannerView() {
  auto& banners = network_.banners_;
  banners.erase(std::remove(banners.begin(), banners.end(), this), banners.end());
  network_.Write("banner destroy");
}

void ScriptedBannerView::LoadAd() {
  // A flag, not a count: two LoadAd calls in a row are finished by one SucceedLoad or FailLoad.
  loadPending_ = true;
  network_.Write("banner load");
}

void ScriptedBannerView::Show() {
  visible_ = true;
  network_.Write("banner show");
}

void ScriptedBannerView::Hide() {
  visible_ = false;
  network_.Write("banner hide");
}

bool ScriptedBannerView::SucceedLoad() {
  if (!loadPending_) return false;
  // Cleared before notifying, so a handler that calls LoadAd again leaves the new load pending.
  loadPending_ = false;
  Notify(OnBannerAdLoaded);
  return true;
}

bool ScriptedBannerView::FailLoad(AdError error) {
  if (!loadPending_) return false;
  loadPending_ = false;
  Notify(OnBannerAdLoadFailed, error);
  return true;
}

void ScriptedBannerView::RecordImpression() { Notify(OnAdImpressionRecorded); }
void ScriptedBannerView::Click() { Notify(OnAdClicked); }
void ScriptedBannerView::Pay(AdValue value) { Notify(OnAdPaid, value); }
void ScriptedBannerView::OpenFullScreenContent() { Notify(OnAdFullScreenContentOpened); }
void ScriptedBannerView::CloseFullScreenContent() { Notify(OnAdFullScreenContentClosed); }

}  // namespace platform::ads
