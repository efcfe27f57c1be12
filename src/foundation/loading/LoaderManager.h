#pragma once
// Holds the installed asset loader; everyone reaches assets as
// LoaderManager::Instance().loader.
#include <memory>

#include "foundation/core/SingleTon.h"
#include "foundation/loading/ILoader.h"

namespace foundation {

class LoaderManager : public SingleTon<LoaderManager> {
 public:
  // Stores the loader and runs its Init routine on the start-up object.
  void Init(std::shared_ptr<ILoader> installed);

  std::shared_ptr<ILoader> loader;
};

}  // namespace foundation
