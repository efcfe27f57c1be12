#pragma once
// Registers the outreach panels by class name; the game calls it once at start.
namespace outreach {

void RegisterPanels();

}  // namespace outreach
