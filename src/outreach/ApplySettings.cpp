/*
 * Copies the settings into process-wide state, the Tools instance and static members of two
 * panels, so no panel object need exist yet.
 */
#include "outreach/ApplySettings.h"

#include "foundation/helpers/Tools.h"
#include "outreach/ContactPanel.h"
#include "outreach/H5GamePanel.h"

namespace outreach {

void ApplySettings(const OutreachSettings& settings) {
  foundation::Tools::Instance().SetPackageId(settings.packageId);
  ContactPanel::gameName = GameName(settings.gameName);
  H5GamePanel::site = {settings.webGamesHost, settings.makeUpSlug, settings.avatarSlug};
}

}  // namespace outreach
