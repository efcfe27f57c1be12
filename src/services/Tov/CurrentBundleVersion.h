#pragma once
// The build version that selects the remote configuration entries and that
// the statistics report: the build's version code, from the project version.
#include <string>

namespace services::Tov {

struct CurrentBundleVersion {
  static const std::string version;
};

}  // namespace services::Tov
