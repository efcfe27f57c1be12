/*
 * Supplies the album used while none is bound: Capture returns empty pixels, Folder an empty path,
 * and Share reports failure.
 */
#include "foundation/ports/Photos.h"

namespace foundation::ports {

namespace {

class NoPhotos final : public Photos {
 public:
  platform::Pixels Capture() override { return {}; }
  std::string Folder() override { return {}; }
  void Saved(const std::string&) override {}
  bool Share(const std::string&) override { return false; }
};

}  // namespace

Photos& Photos::Null() {
  static NoPhotos none;
  return none;
}

}  // namespace foundation::ports
