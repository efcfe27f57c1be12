#pragma once
// Keeps the advert banner off the screen while it lives (a photo of the
// room, a web game over the whole screen). Holds are counted: the banner
// comes back when the last one goes, so two holders never release each
// other.
//   std::optional<BannerHold> hold; hold.emplace();  ...  hold.reset();
namespace foundation::ports {

class BannerHold {
 public:
  BannerHold();
  ~BannerHold();
  BannerHold(const BannerHold&) = delete;
  BannerHold& operator=(const BannerHold&) = delete;
};

}  // namespace foundation::ports
