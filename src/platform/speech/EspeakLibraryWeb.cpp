#include "platform/speech/EspeakLibrary.h"

namespace platform {

// A page loads no shared libraries: reading aloud is off in a browser.
const EspeakLibrary* EspeakLibrary::Get(std::string& error) {
  error = "a browser page cannot load libespeak-ng";
  return nullptr;
}

}  // namespace platform
