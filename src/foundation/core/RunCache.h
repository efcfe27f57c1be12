#pragma once
// State that screens hand each other for the rest of a run (the open
// book's cells, the won-item queue, this week's wish lists), each kind kept
// by the folder that uses it. A kind is created on first use like a
// SingleTon; the game empties every kind created so far when it is built
// and torn down, without knowing whose they are.
#include <memory>

namespace foundation {

class RunCaches {
 public:
  // Drops every run cache; the next Instance() of each builds a fresh one.
  static void ResetAll();

 protected:
  static void Remember(void (*reset)());
};

template <typename T>
class RunCache : private RunCaches {
 public:
  static T& Instance() {
    if (!instance_) {
      static const bool remembered = (Remember(&Reset), true);
      (void)remembered;
      instance_ = std::make_unique<T>();
    }
    return *instance_;
  }
  static void Reset() { instance_.reset(); }

 private:
  static inline std::unique_ptr<T> instance_;
};

}  // namespace foundation
