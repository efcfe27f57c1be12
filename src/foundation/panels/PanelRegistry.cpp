/*
 * Keeps the panel factories in one map shared by the whole process.
 */
#include "foundation/panels/PanelRegistry.h"

namespace foundation {

std::map<std::string, PanelRegistry::Factory, std::less<>>& PanelRegistry::Factories() {
  // Built on first use, so registering works even during static initialisation.
  static std::map<std::string, Factory, std::less<>> factories;
  return factories;
}

void PanelRegistry::Register(std::string className, Factory factory) {
  // A second registration of a name replaces the first.
  Factories()[std::move(className)] = std::move(factory);
}

const PanelRegistry::Factory* PanelRegistry::Find(std::string_view className) {
  auto found = Factories().find(className);
  return found == Factories().end() ? nullptr : &found->second;
}

}  // namespace foundation
