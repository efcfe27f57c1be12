#pragma once
// Makes the daily windows known to the panel controller by class name.
namespace daily {

void RegisterDailyPanels();

}  // namespace daily
