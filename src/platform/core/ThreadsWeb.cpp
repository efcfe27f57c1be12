#include "platform/core/Threads.h"

// The page is built without WebAssembly threads (they need cross-origin
// isolation from the host).
namespace platform {

bool ThreadsAvailable() { return false; }

}  // namespace platform
