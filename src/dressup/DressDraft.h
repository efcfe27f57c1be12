#pragma once
// The doll on the dress-up screen when play stopped for a break: kept apart
// from the saved dolls (file "DressDraft_0.data" in the data folder, and the
// number of the doll being edited, 0 for a new one, under "DressDraftDoll")
// until the screen next opens for a new doll, which takes it back.
#include <optional>

#include "foundation/save/LocalRoleData.h"

namespace dressup {

struct DressDraft {
  static constexpr const char* kFile = "/DressDraft_";
  static constexpr const char* kDollKey = "DressDraftDoll";

  // Writes the draft (SaveNameID is ignored); false when it could not be
  // written (logged).
  static bool Keep(foundation::LocalRoleData doll, int dollNumber);
  // The kept draft and the doll number it was of, removed from the folder;
  // nothing when there is none or it does not read.
  struct Taken {
    foundation::LocalRoleData doll;
    int dollNumber = 0;
  };
  static std::optional<Taken> Take();
};

}  // namespace dressup
