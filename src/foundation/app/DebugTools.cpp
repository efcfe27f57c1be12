/*
 * Keeps one process-wide flag, off until ShowDebugTools changes it.
 */
#include "foundation/app/DebugTools.h"

namespace foundation {

namespace {
bool shown = false;
}

bool DebugToolsShown() { return shown; }
void ShowDebugTools(bool value) { shown = value; }

}  // namespace foundation
