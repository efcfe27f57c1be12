#pragma once
// Hands the outreach group of "services.json" to the screens that use it:
// the store page's package, the contact list's game name and the web games'
// site. The game calls it once at start.
#include "outreach/OutreachSettings.h"

namespace outreach {

void ApplySettings(const OutreachSettings& settings);

}  // namespace outreach
