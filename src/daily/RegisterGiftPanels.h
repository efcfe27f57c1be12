#pragma once
// The gift box's and the princess quiz's panels, registered once at start-up.
namespace daily {

void RegisterGiftPanels();

}  // namespace daily
