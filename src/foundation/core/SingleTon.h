#pragma once
// Lazily created process-wide instance of a manager. Instance() creates the
// object on first use; Reset() drops it so the next Instance() builds a fresh
// one (used when the scene is reloaded and by tests).
#include <memory>

namespace foundation {

template <typename T>
class SingleTon {
 public:
  static T& Instance() {
    if (!instance_) instance_ = std::make_unique<T>();
    return *instance_;
  }
  static void Reset() { instance_.reset(); }

 private:
  static inline std::unique_ptr<T> instance_;
};

}  // namespace foundation
