#pragma once
// How long the player has been away: the span from the progress record's
// last-seen stamp (GameData::LastTime) to now.
#include "foundation/core/SingleTon.h"
#include "foundation/helpers/TimeType.h"

namespace foundation {

class TIO_TimeManager : public SingleTon<TIO_TimeManager> {
 public:
  // Whole hours, minutes or seconds, truncated toward zero; negative when the
  // clock was set back. Any other type gives minutes. A stamp that is not the
  // decimal text of a binary date-time is reported as a bad stored value and
  // counts as no time away.
  int GetOfflineTimeToInt(TimeType type);
};

}  // namespace foundation
