#pragma once
// The analytics SDK of the desktop game. There is no analytics service on
// the desktop: its dependencies are always there, and the collection switch
// and the default application object are only remembered.
#include "platform/analytics/AnalyticsSdk.h"
#include "platform/routine/RoutineHandle.h"

namespace platform {
class Engine;
}

namespace platform::analytics {

class DesktopAnalyticsSdk : public AnalyticsSdk {
 public:
  explicit DesktopAnalyticsSdk(Engine& engine) : engine_(engine) {}
  ~DesktopAnalyticsSdk() override;

  void SetCollectionEnabled(bool enabled) override { collectionEnabled_ = enabled; }
  // Reports Available on the next frame.
  void CheckDependencies(std::function<void(DependencyStatus)> done) override;
  void UseDefaultApp() override { usingDefaultApp_ = true; }

  bool collectionEnabled() const { return collectionEnabled_; }
  bool usingDefaultApp() const { return usingDefaultApp_; }

 private:
  Engine& engine_;
  RoutineHandle check_;
  bool collectionEnabled_ = false;
  bool usingDefaultApp_ = false;
};

}  // namespace platform::analytics
