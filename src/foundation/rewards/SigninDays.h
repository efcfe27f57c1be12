#pragma once
// The seven-day sign-in's one rule of "today": a day whose sign-in is still
// open. The room's badge, the window that opens by itself, the word
// collection's sign-in goal and the calendar's today mark all ask it.
namespace foundation {

inline constexpr int kSigninDays = 7;

// Days signed so far ("SigninDay"), kept within 0 .. 7 however it was stored.
int SigninDay();
// No sign-in yet today and days left. A damaged "Signin" date counts as an
// earlier day (logged), so the calendar never locks up.
bool IsSigninOpen();
// The last sign-in was today.
bool SignedInToday();

}  // namespace foundation
