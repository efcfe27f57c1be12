#pragma once
// The seven-day sign-in: one day's items per calendar day, seven days in
// one run; missed days just wait. After the seventh the calendar is
// complete for good and the book's sign-in suit is owned.
#include <optional>
#include <vector>

#include "foundation/rewards/SigninDays.h"

namespace daily {

using foundation::IsSigninOpen;
using foundation::kSigninDays;
using foundation::SigninDay;

struct SigninResult {
  int day = 0;             // 0-based cell signed
  std::vector<int> items;  // ids given (and queued for the reward window)
};
// Signs today's day in when open: stores the day, its date and its items,
// queues the items, counts the sign-in goal of the word collection and
// broadcasts RewardsChanged and Signin. Nothing when not open.
std::optional<SigninResult> SignIn();

}  // namespace daily
