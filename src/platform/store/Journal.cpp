#include "platform/store/Journal.h"

namespace platform {

// WAL with synchronous=NORMAL: each commit is appended to the log before
// the set returns, so a killed process keeps it; only a power loss may drop
// the last few. FULL costs an fsync per set (see bench_services).
const char* const kStoreJournalPragmas = "PRAGMA journal_mode=WAL;PRAGMA synchronous=NORMAL;";

}  // namespace platform
