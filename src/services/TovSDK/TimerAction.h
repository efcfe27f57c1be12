#pragma once
// What the SDK timer runs: a member function of an object, or a free
// function. Two actions are equal when they name the same object and
// function, which is what ClearTimer and CallerLate compare. Copying one
// never allocates, so pooled timer tasks stay free of garbage.
//   TimerAction::Of(this, &KestoController::CalculateOnLineTime)
#include <array>
#include <cstring>
#include <typeinfo>

namespace services::TovSDK {

class TimerAction {
 public:
  TimerAction() = default;

  template <typename T>
  static TimerAction Of(T* target, void (T::*method)()) {
    static_assert(sizeof method <= sizeof(Key));
    TimerAction action;
    action.target_ = target;
    action.targetType_ = &typeid(T);
    std::memcpy(action.key_.data(), &method, sizeof method);
    action.invoke_ = [](const TimerAction& a) {
      void (T::*m)();
      std::memcpy(&m, a.key_.data(), sizeof m);
      (static_cast<T*>(a.target_)->*m)();
    };
    return action;
  }
  static TimerAction Of(void (*function)()) {
    TimerAction action;
    std::memcpy(action.key_.data(), &function, sizeof function);
    action.invoke_ = [](const TimerAction& a) {
      void (*f)();
      std::memcpy(&f, a.key_.data(), sizeof f);
      f();
    };
    return action;
  }

  explicit operator bool() const { return invoke_ != nullptr; }
  void operator()() const {
    if (invoke_) invoke_(*this);
  }
  bool operator==(const TimerAction& other) const {
    return invoke_ == other.invoke_ && target_ == other.target_ && key_ == other.key_;
  }
  // The target's type, or null for a free function.
  const std::type_info* targetType() const { return targetType_; }

 private:
  using Key = std::array<unsigned char, 16>;
  void* target_ = nullptr;
  const std::type_info* targetType_ = nullptr;
  Key key_{};
  void (*invoke_)(const TimerAction&) = nullptr;
};

}  // namespace services::TovSDK
