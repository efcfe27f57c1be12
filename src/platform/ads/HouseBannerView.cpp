/*
 * Puts a promoted feature on the network's overlay as a banner strip. A delayed load picks the
 * promo, Show hands it to the overlay and keeps the token, and Hide gives that token back. Show
 * does nothing before a load has succeeded or while a strip is up.
 */
#include "platform/ads/HouseBannerView.h"

#include "platform/ads/HouseAdNetwork.h"
#include "platform/ads/HouseAdOverlay.h"

namespace platform::ads {

HouseBannerView::HouseBannerView(HouseAdNetwork& network, std::string unitId, AdSize size, AdPosition position)
    : network_(network), unitId_(std::move(unitId)), size_(size), position_(position) {}

HouseBannerView::~HouseBannerView() {
  // The waiting callback holds this, so it is stopped before the members go.
  load_.Stop();
  Hide();
}

void HouseBannerView::LoadAd() {
  load_.Stop();
  load_ = network_.AfterLoadDelay([this](std::optional<AdError> error) {
    if (error) {
      Notify(OnBannerAdLoadFailed, *error);
      return;
    }
    loaded_ = true;
    // Each load allows one impression, at its first Show; hiding and showing again adds none.
    impressed_ = false;
    ++serial_;
    promo_ = network_.NextPromo();
    Notify(OnBannerAdLoaded);
  });
}

void HouseBannerView::Show() {
  if (!loaded_ || bannerToken_ != 0) return;
  // Asked again when the language changes while the banner shows.
  auto wording = [&network = network_, promo = promo_] {
    // The promo is a copy, so a later load changes the strip only after Hide and Show.
    return HouseAdOverlay::BannerTexts{network.labels().advert, network.PromoTexts(promo).first};
  };
  bannerToken_ = network_.overlay().ShowBanner(wording, position_, size_, [this] { Notify(OnAdClicked); });
  if (impressed_) return;
  impressed_ = true;
  Notify(OnAdImpressionRecorded);
}

void HouseBannerView::Hide() {
  if (bannerToken_ == 0) return;
  if (HouseAdOverlay* overlay = network_.existingOverlay()) overlay->HideBanner(bannerToken_);
  bannerToken_ = 0;
}

std::string HouseBannerView::GetResponseInfo() const {
  return "house banner #" + std::to_string(serial_) + " of unit " + unitId_;
}

}  // namespace platform::ads
