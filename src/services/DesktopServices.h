#pragma once
// The studio services of the desktop game, owned for the run: the settings
// of "services.json", the three event logs under "events/" with the
// optional uploader, and the desktop SDKs. The app makes one before the
// game, hands Start to the start-up sequence, and puts the scene objects in
// once the scene exists; going away, it leaves the service facades empty.
#include <memory>

#include "platform/analytics/DesktopAnalyticsSdk.h"
#include "platform/attribution/DesktopAttributionSdk.h"
#include "platform/events/EventSink.h"
#include "platform/events/EventUploader.h"
#include "services/ServicesSettings.h"

namespace platform {
class Engine;
}

namespace services {

class DesktopServices {
 public:
  explicit DesktopServices(platform::Engine& engine);
  ~DesktopServices();
  DesktopServices(const DesktopServices&) = delete;
  DesktopServices& operator=(const DesktopServices&) = delete;

  // The start-up sequence's services step.
  void Start();
  // The uploader's pump and the remote configuration, under the scene root.
  void CreateSceneObjects();

  const ServicesSettings& settings() const { return settings_; }

 private:
  platform::Engine& engine_;
  ServicesSettings settings_;
  platform::events::EventUploader uploader_;
  platform::events::EventSink stats_, attribution_, analytics_;
  platform::analytics::DesktopAnalyticsSdk analyticsSdk_;
  platform::attribution::DesktopAttributionSdk attributionSdk_;
};

}  // namespace services
