#pragma once
// The loosely typed argument list a panel is opened with; each panel
// documents and checks the types it expects.
#include <any>
#include <vector>

namespace foundation {

using PanelArgs = std::vector<std::any>;

}  // namespace foundation
