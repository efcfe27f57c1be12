#include "services/SDKLocalData.h"

#include "foundation/store/PrefsData.h"
#include "services/TovSDK/EventCenter.h"

namespace services {

namespace {

constexpr const char* kIntsertAdShowedCount = "IntsertAdShowedCount";
constexpr const char* kRewardAdShowedCount = "RewardAdShowedCount";

void StoreCount(const char* key, int value) {
  foundation::PrefsData::Instance().SetInt(key, value);
  TovSDK::EventCenter::Broadcast(TovSDK::AdsEvent::广告次数变化);
}

}  // namespace

int SDKLocalData::IntsertAdShowedCount() { return foundation::PrefsData::Instance().GetInt(kIntsertAdShowedCount, 0); }
void SDKLocalData::SetIntsertAdShowedCount(int value) { StoreCount(kIntsertAdShowedCount, value); }

int SDKLocalData::RewardAdShowedCount() { return foundation::PrefsData::Instance().GetInt(kRewardAdShowedCount, 0); }
void SDKLocalData::SetRewardAdShowedCount(int value) { StoreCount(kRewardAdShowedCount, value); }

}  // namespace services
