#pragma once
// The analytics SDK as the game uses it at start-up: a switch for data
// collection, an asynchronous check that the SDK's dependencies are in place,
// and, once they are, taking up the SDK's default application object.
#include <functional>
#include <string_view>

namespace platform::analytics {

enum class DependencyStatus { Available, Missing, UpdateRequired, Disabled, Other };
// The member's name ("Available").
std::string_view Name(DependencyStatus status);

class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;

  virtual void SetCollectionEnabled(bool enabled) = 0;
  // Calls `done` later, on the main thread.
  virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual void UseDefaultApp() = 0;
};

}  // namespace platform::analytics
