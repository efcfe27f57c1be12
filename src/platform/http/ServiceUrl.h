#pragma once
// Which addresses the game's own services may be reached at: any https
// address, and plain http only on this machine (127.0.0.1, ::1, localhost),
// for tests and local work. Everything else is refused.
#include <string_view>

namespace platform {

bool IsAllowedServiceUrl(std::string_view url);

}  // namespace platform
