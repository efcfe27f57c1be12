/*
 * Installs the loader first and starts its Init routine afterwards, so code run by that routine
 * can already reach it through Instance().
 */
#include "foundation/loading/LoaderManager.h"

#include "foundation/startup/GameLanuch.h"
#include "platform/core/Log.h"

namespace foundation {

void LoaderManager::Init(std::shared_ptr<ILoader> installed) {
  loader = std::move(installed);
  // Passing null removes the installed loader and runs nothing.
  if (!loader) return;
  if (GameLanuch::_instance)
    GameLanuch::_instance->StartRoutine(loader->Init());
  else
    platform::Log::Warn("LoaderManager: no start-up object to run the loader's Init on");
}

}  // namespace foundation
