#include "platform/store/Journal.h"

namespace platform {

// The in-memory file system flushes nothing, so synchronous costs nothing.
const char* const kStoreJournalPragmas = "PRAGMA journal_mode=DELETE;PRAGMA synchronous=FULL;";

}  // namespace platform
