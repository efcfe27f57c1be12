#pragma once
// A system message window for what the game must tell before (or instead
// of) its own screens: it blocks until the player closes it.
#include <string>

namespace platform {

// Logged and skipped when no window can be shown (no display).
void ShowMessageWindow(const std::string& title, const std::string& text);

}  // namespace platform
