/*
 * Answers yes: here work may run on threads of its own.
 */
#include "platform/core/Threads.h"

namespace platform {

bool ThreadsAvailable() { return true; }

}  // namespace platform
