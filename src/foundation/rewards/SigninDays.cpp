#include "foundation/rewards/SigninDays.h"

#include <algorithm>

#include "foundation/helpers/Helper.h"
#include "foundation/store/ConstClass.h"
#include "foundation/store/PrefsData.h"

namespace foundation {

namespace {

// An earlier day than the stored sign-in date; a damaged date counts as one.
bool NewDay() { return Helper::IsNewDay(true, ConstClass::Signin); }

}  // namespace

int SigninDay() { return std::clamp(PrefsData::Instance().GetInt(ConstClass::SigninDay, 0), 0, kSigninDays); }

bool IsSigninOpen() { return SigninDay() < kSigninDays && NewDay(); }

bool SignedInToday() { return SigninDay() > 0 && !NewDay(); }

}  // namespace foundation
