/*
 * Starts the attribution SDK, then turns the play-time total into level events. Start registers
 * CheckUploadOnLineTime as the per-second listener only if the total is below kLastSecond; each
 * call sends the level reached if it is above the stored one. The listener is given up after the
 * last level or when the object is destroyed.
 */
#include "services/AttribInit.h"

#include <algorithm>

#include "foundation/store/PrefsData.h"
#include "platform/core/Log.h"
#include "services/Kesto/KestoController.h"
#include "services/SDKLocalData.h"

namespace services {

namespace {
constexpr const char* kLevelSent = "OnlineTimeLvSent";
}

AttribInit::AttribInit(platform::attribution::AttributionSdk& sdk, const AttributionSettings& settings)
    : devKey(settings.devKey), appID(settings.appId), isDebug(settings.debug), sdk_(sdk), host_(settings.host) {}

void AttribInit::Start() {
  sdk_.SetIsDebug(isDebug);
  sdk_.SetHost("", host_);
  // A null receiver is passed when conversion data is not wanted.
  sdk_.InitSdk(devKey, appID, getConversionData ? this : nullptr);
  sdk_.StartSdk();
  sdk_.StartRevenueModule();
  if (SDKLocalData::TotalOnLineTime() < kLastSecond) {
    checking_ = true;
    KestoController::SetOnLineSecondListener(TovSDK::TimerAction::Of(this, &AttribInit::CheckUploadOnLineTime));
  }
}

void AttribInit::OnDestroy() { StopChecking(); }

void AttribInit::StopChecking() {
  // Without this guard, an object that never registered would clear a listener set by someone
  // else.
  if (!checking_) return;
  checking_ = false;
  KestoController::SetOnLineSecondListener({});
}

void AttribInit::CheckUploadOnLineTime() {
  // Integer division makes the steps: 1499 s gives 4 * 5 = level 20, 1500 s gives 25, and anything
  // from 3600 s up gives 60.
  const int t = SDKLocalData::TotalOnLineTime();
  // The highest level reached; a level missed (a run ended between the
  // count and the send) goes out with the next one's check.
  const int level = std::min(t, kLastSecond) / 300 * 5;
  auto& prefs = foundation::PrefsData::Instance();
  if (level >= 5 && level > prefs.GetInt(kLevelSent, 0)) {
    platform::Log::Info("online_time_Lv." + std::to_string(level));
    // Stored before the send, so a run that ends between the two does not send the level twice.
    prefs.SetInt(kLevelSent, level);
    sdk_.SendEvent("online_time_Lv." + std::to_string(level), {});
  }
  if (t >= kLastSecond) StopChecking();
}

void AttribInit::onConversionDataSuccess(const std::string&) {
  platform::Log::Info("Attribution: conversion data received");
}
void AttribInit::onConversionDataFail(const std::string&) {
  platform::Log::Info("Attribution: conversion data failed");
}
void AttribInit::onAppOpenAttribution(const std::string&) {
  platform::Log::Info("Attribution: app-open attribution received");
}
void AttribInit::onAppOpenAttributionFailure(const std::string&) {
  platform::Log::Info("Attribution: app-open attribution failed");
}

}  // namespace services
