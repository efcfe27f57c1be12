#pragma once
// A saved doll: skin colour, hair tint, name, and the worn dress items in
// drawing order, bottom layer first.
#include <string>
#include <vector>

#include "foundation/save/LocalData.h"

namespace foundation {

struct LocalRoleData : LocalData {
  int BodyColor = 0;      // a row of "total_color"
  std::string HairColor;  // RRGGBB, no "#"
  std::string NickName;
  std::vector<int> roleData;

  std::vector<int>& RoleDataIDList() { return roleData; }
  const std::vector<int>& RoleDataIDList() const { return roleData; }

  bool operator==(const LocalRoleData&) const = default;
};

}  // namespace foundation
