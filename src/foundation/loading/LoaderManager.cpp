/*
 * Installs the given loader, replacing any earlier one, and starts its Init routine on the current
 * host; without a host the loader stays installed.
 */
#include "foundation/loading/LoaderManager.h"

#include "foundation/core/RoutineHost.h"
#include "platform/core/Log.h"

namespace foundation {

void LoaderManager::Init(std::shared_ptr<ILoader> installed) {
  loader = std::move(installed);
  if (!loader) return;
  if (RoutineHost* host = RoutineHost::Current())
    host->StartRoutine(loader->Init());
  else
    platform::Log::Warn("LoaderManager: no start-up object to run the loader's Init on");
}

}  // namespace foundation
