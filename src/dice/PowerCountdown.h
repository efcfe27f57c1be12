#pragma once
// The dice power countdown: "PowerTime" is a date text whose minutes and
// seconds are the time to the next power point. Each step takes a second;
// when the minute goes past ten (the countdown ran out) the text starts
// again at ten minutes and a point is added, up to kPowerCap.
namespace dice {

inline constexpr int kPowerCap = 30;

// One second of the countdown. A text that is not a date is reset to the
// default (logged), so the next step counts down from ten minutes.
void StepPowerCountdown();

}  // namespace dice
