/*
 * Returns the version number and text compiled in through macros.
 */
#include "foundation/Version.h"

namespace foundation {
int VersionCode() { return DOLLHOUSE_VERSION_CODE; }
const char* VersionText() { return DOLLHOUSE_VERSION_TEXT; }
}  // namespace foundation
