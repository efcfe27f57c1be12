#pragma once
// The build version that selects the remote configuration entries and that
// the statistics report: the build's version code, from the project version.
#include <string>

#include "foundation/Version.h"

namespace services::Tov {

struct CurrentBundleVersion {
  // Inline, so other files' static texts made from it see it made first.
  static inline const std::string version = std::to_string(foundation::VersionCode());
};

}  // namespace services::Tov
