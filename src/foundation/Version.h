#pragma once
// The build's version, taken from the project version at configure time.
namespace foundation {
int VersionCode();
const char* VersionText();
}  // namespace foundation
