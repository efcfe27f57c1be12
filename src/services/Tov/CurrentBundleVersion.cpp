/*
 * Turns the build's numeric version code into decimal text.
 */
#include "services/Tov/CurrentBundleVersion.h"

#include "foundation/Version.h"

namespace services::Tov {

const std::string CurrentBundleVersion::version = std::to_string(foundation::VersionCode());

}  // namespace services::Tov
