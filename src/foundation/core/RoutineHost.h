#pragma once
// Where objects that are not behaviours (the loader, the panel controller)
// run their timed routines. The start-up behaviour on the scene's root
// installs itself while it lives, so the layers below it need not know it.
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"

namespace foundation {

class RoutineHost {
 public:
  // The installed host; null before start-up and once it is gone.
  static RoutineHost* Current() { return current_; }
  virtual platform::RoutineHandle StartRoutine(platform::Routine routine) = 0;

 protected:
  ~RoutineHost() = default;
  void Install() { current_ = this; }
  void Uninstall() {
    if (current_ == this) current_ = nullptr;
  }

 private:
  static inline RoutineHost* current_ = nullptr;
};

}  // namespace foundation
