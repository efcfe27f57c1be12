/*
 * Looks routines up by id through the scheduler; a default handle reports not running and ignores
 * Stop.
 */
#include "platform/routine/RoutineHandle.h"

#include "platform/routine/RoutineScheduler.h"

namespace platform {

bool RoutineHandle::running() const { return scheduler_ && scheduler_->IsRunning(id_); }

void RoutineHandle::Stop() const {
  if (scheduler_) scheduler_->Stop(id_);
}

}  // namespace platform
