#pragma once
// Dress items won in a small game that the player has not tried on yet:
// their wardrobe cells carry a "new" mark until first tapped. Kept in the
// store under "NewDressMark" as a list of item ids.
namespace foundation {

inline constexpr const char* kNewDressMarkKey = "NewDressMark";

void MarkDressNew(int id);
// False too when the stored list is damaged (the store logs it).
bool IsDressNew(int id);
void ClearDressNew(int id);

}  // namespace foundation
