#pragma once
// The time in the names of files the game moves aside (damaged saves and
// stores, planted links): local time to the nanosecond,
// "20270103-221000.123456789", so such names sort as they were made.
#include <string>

namespace platform {

std::string AsideTimestamp();

}  // namespace platform
