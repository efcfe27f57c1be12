/*
 * Hides the banner when the count leaves 0 and shows it again only when the count returns to 0.
 */
#include "foundation/ports/BannerHold.h"

#include "foundation/ports/Adverts.h"

namespace foundation::ports {

namespace {
int holds = 0;
}  // namespace

BannerHold::BannerHold() {
  if (holds++ == 0) Adverts::Get().SetBannerHidden(true);
}

BannerHold::~BannerHold() {
  if (--holds == 0) Adverts::Get().SetBannerHidden(false);
}

}  // namespace foundation::ports
