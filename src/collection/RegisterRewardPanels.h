#pragma once
// Registers the shared reward windows of the suit collection by class name;
// the game calls it once at start.
namespace collection {

void RegisterRewardPanels();

}  // namespace collection
