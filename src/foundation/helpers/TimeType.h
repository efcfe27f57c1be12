#pragma once
// The unit of an offline span.
namespace foundation {

enum class TimeType : int { Hour = 0, Minute = 1, Second = 2 };

}  // namespace foundation
