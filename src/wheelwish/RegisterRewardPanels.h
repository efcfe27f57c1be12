#pragma once
// Registers the wheel's reward window by class name; the game calls it once
// at start.
namespace wheelwish {

void RegisterRewardPanels();

}  // namespace wheelwish
