#pragma once
// The SDK's interval timer: pooled tasks stepped once a frame on the
// engine's unscaled clock by the behaviour on the persistent node
// "SDKTimerNode", paused while the application is out of focus (time away
// is added to every task, so it does not count). Actions may set or clear
// tasks, their own included, while the timer runs them.
//   int tag = SDKTimer::SetInterval(1, TimerAction::Of(this, &X::Tick), false, 0);
#include <cstdint>
#include <optional>
#include <typeinfo>

#include "platform/scene/Component.h"
#include "services/TovSDK/TimerAction.h"

namespace platform {
class Node;
}

namespace services::TovSDK {

class SDKTimer : public platform::Behaviour {
 public:
  struct TimerTask {
    int tag = 0;
    float life = 0;             // the interval, seconds
    double expirationTime = 0;  // unscaled seconds since start-up of the next run
    std::int64_t count = 0;     // runs left; 0 or less: unlimited
    TimerAction func;
    std::uint64_t pass = 0;  // the last step that looked at it
  };

  // Creates "SDKTimerNode" under `parent` once; tasks set before that wait for it.
  static void Init(platform::Node& parent);

  // Runs func every `interval` s, `times` times (0 or less: forever); with
  // `immediate` the first run is now. Returns the task's tag (from 1001).
  static int SetInterval(float interval, TimerAction func, bool immediate, int times);
  static int SetTimeout(float delay, TimerAction func) { return SetInterval(delay, func, false, 1); }
  // Runs func once on a following frame; asking again before it ran changes nothing.
  static void CallerLate(TimerAction func);

  // Copies of the first matching active task.
  static std::optional<TimerTask> GetTimer(int tag);
  static std::optional<TimerTask> GetTimer(const TimerAction& func);
  // The first task with the tag; every task with the action; every task
  // whose action belongs to an object of T's type; every task.
  static void ClearTimer(int tag);
  static void ClearTimer(const TimerAction& func);
  template <typename T>
  static void ClearTimer(const T*) {
    ClearTimersOf(typeid(T));
  }
  static void ClearTimers();

  static std::size_t activeCount();

  void Update() override;
  void OnFocus(bool hasFocus) override;
  void OnDestroy() override;

 private:
  static void ClearTimersOf(const std::type_info& type);
  static double Now();

  double mOnUnfocusedTime = 0;
  bool mIsFocused = true;
};

}  // namespace services::TovSDK
