#pragma once
// What the dress-up screen remembers between its openings in one run.
#include "foundation/core/RunCache.h"

namespace dressup {

struct DressSession : foundation::RunCache<DressSession> {
  bool isFirstOpenDress = true;  // the screen has not been opened this run
};

}  // namespace dressup
