/*
 * Plays an advert once, as a card on the network's overlay. Show either refuses with a failure
 * notification or fills in a card whose callbacks turn the overlay's events into this advert's
 * notifications. The kind decides the countdown's length, its label and what happens at its end.
 */
#include "platform/ads/HouseFullScreenAd.h"

#include "platform/ads/HouseAdNetwork.h"
#include "platform/ads/HouseAdOverlay.h"

namespace platform::ads {

HouseFullScreenAd::HouseFullScreenAd(HouseAdNetwork& network, Kind kind, std::string unitId, int serial)
    : network_(network), kind_(kind), unitId_(std::move(unitId)), serial_(serial) {}

HouseFullScreenAd::~HouseFullScreenAd() {
  // The card's callbacks hold this, so the card must go before the advert does.
  if (HouseAdOverlay* overlay = network_.existingOverlay()) overlay->DismissCard(cardToken_);
}

std::string HouseFullScreenAd::GetResponseInfo() const {
  return "house advert #" + std::to_string(serial_) + " of unit " + unitId_;
}

void HouseFullScreenAd::Show(std::function<void(Reward)> onReward) {
  HouseAdOverlay& overlay = network_.overlay();
  if (shown_) {
    Notify(OnAdFullScreenContentFailed, AdError{1, "The advert was already shown."});
    return;
  }
  if (overlay.cardShown()) {
    Notify(OnAdFullScreenContentFailed, AdError{2, "Another advert is on the screen."});
    return;
  }
  // Set only after both refusals, so an advert turned away because another was on the screen can
  // still be shown later.
  shown_ = true;
  bool rewarded = kind_ == Kind::Rewarded;
  HouseAdOverlay::Card card;
  // Asked again when the language changes while the card shows.
  card.wording = [&network = network_, promo = network_.NextPromo(), rewarded] {
    const HouseAdLabels& labels = network.labels();
    // The promo was drawn once, when the lambda was made, so a new language rewords the same
    // feature.
    auto [title, body] = network.PromoTexts(promo);
    return HouseAdOverlay::CardTexts{labels.advert, std::move(title), std::move(body), labels.close,
                                     rewarded ? labels.rewardIn : labels.closesIn, labels.rewardEarned};
  };
  card.seconds = rewarded ? network_.settings().rewardedSeconds : network_.settings().interstitialSeconds;
  card.closeWhenDone = !rewarded;
  card.onClicked = [this] { Notify(OnAdClicked); };
  if (rewarded && onReward) card.onCountdownEnd = [onReward = std::move(onReward)] { onReward(Reward{1, "reward"}); };
  card.onClosed = [this] {
    // Cleared before the notification, whose handler may destroy this advert.
    cardToken_ = 0;
    Notify(OnAdFullScreenContentClosed);
  };
  cardToken_ = overlay.ShowCard(std::move(card));

  // Expires with life_, so if the opened handler destroys the advert, the impression is not sent
  // from a dead object.
  std::weak_ptr<int> alive = life_;
  Notify(OnAdFullScreenContentOpened);
  if (!alive.expired()) Notify(OnAdImpressionRecorded);
}

}  // namespace platform::ads
