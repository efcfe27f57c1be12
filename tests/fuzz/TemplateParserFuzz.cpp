// Feeds arbitrary bytes as a layout template. A rejected file must be
// reported as platform::Error; a file that parses is instantiated under a
// bare scene (no engine, fonts or renderer) and destroyed again, which runs
// every component reader a second time on a real tree.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/template/BuiltinComponents.h"
#include "platform/template/Template.h"

namespace {

const platform::ComponentRegistry& Registry() {
  static const platform::ComponentRegistry registry = [] {
    platform::ComponentRegistry r;
    platform::RegisterBuiltinComponents(r);
    return r;
  }();
  return registry;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view json(reinterpret_cast<const char*>(data), size);
  try {
    platform::Template layout = platform::Template::Parse(json, "fuzz.json", Registry());
    platform::Scene scene;
    platform::Node* clone = layout.Instantiate(scene.root(), platform::TemplateContext{});
    // Parsing already ran every reader on a scratch tree, so the clone builds.
    if (!clone || clone->name() != layout.name() + "(Clone)") __builtin_trap();
    clone->Destroy();
    scene.FlushDestroys();
  } catch (const platform::Error&) {
    // A reported problem is the expected outcome for most inputs.
  }
  return 0;
}
