#pragma once
// Whether the developer tools (the title's debug panel button) are shown:
// only when the game was started with --debug, so players never see them.
namespace foundation {

bool DebugToolsShown();
void ShowDebugTools(bool shown);

}  // namespace foundation
