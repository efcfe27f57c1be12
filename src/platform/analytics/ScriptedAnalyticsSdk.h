#pragma once
// An analytics SDK for tests: it records what the game switched on and
// reports the dependency check's outcome when the test says so.
#include "platform/analytics/AnalyticsSdk.h"

namespace platform::analytics {

class ScriptedAnalyticsSdk : public AnalyticsSdk {
 public:
  void SetCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
  void CheckDependencies(std::function<void(DependencyStatus)> done) override { check_ = std::move(done); }
  void UseDefaultApp() override { usingDefaultApp = true; }

  bool checkPending() const { return static_cast<bool>(check_); }
  // False when no check is pending.
  bool CompleteCheck(DependencyStatus status) {
    if (!check_) return false;
    auto done = std::move(check_);
    check_ = nullptr;
    done(status);
    return true;
  }

  bool collectionEnabled = false;
  bool usingDefaultApp = false;

 private:
  std::function<void(DependencyStatus)> check_;
};

}  // namespace platform::analytics
