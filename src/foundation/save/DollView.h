#pragma once
// Something that draws a saved doll into its node: the room's doll
// behaviour implements it, so screens that only link the foundation (the
// princess quiz) can show a doll from a template that carries one.
#include "foundation/save/LocalRoleData.h"

namespace foundation {

class DollView {
 public:
  virtual ~DollView() = default;
  // Adds the doll's layers as children; a doll without layers draws nothing.
  virtual void CreateRole(const LocalRoleData& data) = 0;
};

}  // namespace foundation
