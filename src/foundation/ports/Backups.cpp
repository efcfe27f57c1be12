/*
 * Answers for the port while nothing is bound: both capability checks say no, and the two actions
 * return without doing anything.
 */
#include "foundation/ports/Backups.h"

namespace foundation::ports {

namespace {

class NoBackups final : public Backups {
 public:
  bool CanBackUp() const override { return false; }
  bool CanRestore() const override { return false; }
  void BackUp() override {}
  void Restore() override {}
};

}  // namespace

Backups& Backups::Null() {
  static NoBackups none;
  return none;
}

}  // namespace foundation::ports
