#pragma once
// Sets the Text of its node from the language table when the node is
// built; the layout gives the id ({"type": "LanguageText", "id": 10066}).
#include "platform/scene/Component.h"

namespace foundation {

class LanguageText : public platform::Behaviour {
 public:
  explicit LanguageText(int id) : id_(id) {}
  int id() const { return id_; }
  void Awake() override { Apply(); }
  // Sets the text of the current language.
  void Apply();

 private:
  int id_;
};

}  // namespace foundation
