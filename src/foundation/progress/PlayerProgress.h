#pragma once
// The player's part of the run's shared state: the progress record, created
// on first use and kept until the game is rebuilt, and the save slot of the
// doll being edited, which the room hands to the dress-up screen.
#include <memory>

#include "foundation/core/SingleTon.h"

namespace foundation {

class GameData;

class PlayerProgress : public SingleTon<PlayerProgress> {
 public:
  PlayerProgress();
  ~PlayerProgress();

  foundation::GameData& GameData();

  int currentSaveID = 0;  // save slot of the doll being edited

 private:
  std::unique_ptr<foundation::GameData> gameData_;
};

}  // namespace foundation
