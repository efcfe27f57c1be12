/*
 * Builds the logs and SDKs from the loaded settings, lends them to the service start-up and
 * empties the facades at the end. Start passes the SDKs by reference or pointer, so they stay
 * owned here, while the analytics and statistics wrappers are handed over.
 */
#include "services/DesktopServices.h"

#include "platform/Engine.h"
#include "platform/events/EventUploadPump.h"
#include "services/AnalyticsController.h"
#include "services/DesktopAnalytics.h"
#include "services/Kesto/KestoController.h"
#include "services/Kesto/KestoDesktopPlatform.h"
#include "services/SDKManager.h"
#include "services/Tov/CommonConfig.h"

namespace services {

// The member order matters: settings_ gives uploader_ its endpoint, the three sinks take the
// uploader's address, and attributionSdk_ writes to attribution_.
DesktopServices::DesktopServices(platform::Engine& engine)
    : engine_(engine),
      settings_(ServicesSettings::Load(engine.paths().persistentData + "/services.json")),
      uploader_(engine.http(), settings_.eventsEndpoint),
      stats_(engine.paths().persistentData, "stats", &uploader_),
      attribution_(engine.paths().persistentData, "attribution", &uploader_),
      analytics_(engine.paths().persistentData, "analytics", &uploader_),
      analyticsSdk_(engine),
      attributionSdk_(attribution_) {}

DesktopServices::~DesktopServices() {
  // The facades outlive this object; what they hold writes to its logs.
  KestoController::Reset();
  AnalyticsController::Reset();
}

void DesktopServices::Start() {
  SDKServices services;
  services.host = &engine_.scene().root();
  services.attribution = &attributionSdk_;
  services.attributionSettings = settings_.attribution;
  services.analytics = std::make_unique<DesktopAnalytics>(analytics_);
  services.stats = std::make_unique<KestoDesktopPlatform>(stats_);
  SDKManager::Instance().Init(analyticsSdk_, std::move(services));
}

void DesktopServices::CreateSceneObjects() {
  platform::Node& root = engine_.scene().root();
  // The pump refers to uploader_, and is added only when the uploader is active.
  if (uploader_.active()) root.AddChild("EventUpload")->Add<platform::events::EventUploadPump>(uploader_);
  Tov::CommonConfig::Create(root, settings_.remoteConfig);
}

}  // namespace services
