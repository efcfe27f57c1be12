#pragma once
// Registers the dice game's panels by class name; the game calls it once at
// start, before the title screen opens.
namespace dice {

void RegisterPanels();

}  // namespace dice
