#pragma once
// Panel classes by class name, so any folder can open a screen by name
// without including it. Registrations last for the process (a scene reload
// keeps them). A feature library registers its panels from a function the
// game calls at start: a static object in a library that nothing references
// would be dropped by the linker.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/scene/Node.h"

namespace foundation {

class PanelBase;

class PanelRegistry {
 public:
  // Adds the panel behaviour to the node given.
  using Factory = std::function<PanelBase&(platform::Node& holder)>;

  static void Register(std::string className, Factory factory);
  template <class T>
  static void Register() {
    Register(T::kName, [](platform::Node& holder) -> PanelBase& { return holder.Add<T>(); });
  }
  // Null when nobody registered the name.
  static const Factory* Find(std::string_view className);

 private:
  static std::map<std::string, Factory, std::less<>>& Factories();
};

}  // namespace foundation
