/*
 * Builds the progress record on the first GameData() call and returns the same object afterwards.
 */
#include "foundation/progress/PlayerProgress.h"

#include "foundation/progress/GameData.h"

namespace foundation {

// Defined here, where GameData is a complete type, because destroying the unique_ptr needs it.
PlayerProgress::PlayerProgress() = default;
PlayerProgress::~PlayerProgress() = default;

GameData& PlayerProgress::GameData() {
  if (!gameData_) gameData_ = std::make_unique<foundation::GameData>();
  return *gameData_;
}

}  // namespace foundation
