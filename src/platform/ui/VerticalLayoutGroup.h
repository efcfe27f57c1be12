#pragma once
// Stacks the active children top to bottom with spacing between them;
// optionally sizes them (to their preferred size) and shares spare room among them.
#include "platform/ui/LayoutGroup.h"

namespace platform::ui {

class VerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;

  Vec2 PreferredSize() const override { return StackPreferredSize(stack()); }

 protected:
  void AddInputs(Hash& hash) const override { AddStackInputs(stack(), hash); }
  void Arrange() override { ArrangeStack(stack()); }

 private:
  Stack stack() const {
    return {1, spacing, {childControlWidth, childControlHeight}, {childForceExpandWidth, childForceExpandHeight}};
  }
};

}  // namespace platform::ui
