#pragma once
// The facade through which screens reach the advert service. The first
// implementation installed stays for the whole run.
#include <memory>

#include "foundation/core/SingleTon.h"
#include "services/IAds.h"

namespace services {

class AdsController : public foundation::SingleTon<AdsController> {
 public:
  // Ignored when an implementation is already installed; otherwise keeps it
  // and calls its InitAds.
  void Init(std::unique_ptr<IAds> adsCommon);
  // Null until Init.
  IAds* AdsInstance() const { return adsInstance_.get(); }

 private:
  std::unique_ptr<IAds> adsInstance_;
};

}  // namespace services
