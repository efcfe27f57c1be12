#pragma once
// Opening links in the system's browser or store. Only web and app-store
// addresses are opened; anything else is refused and logged, so content or a
// server can never make the game run a local file or another handler.
#include <string_view>

namespace platform {

// http://, https://, market://, itms-apps:// and mailto: with something after the
// scheme and no spaces or control characters.
bool IsOpenableUrl(std::string_view url);
// False when refused or when the system could not open it.
bool OpenUrl(std::string_view url);

}  // namespace platform
