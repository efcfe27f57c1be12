#pragma once
// The back-ups port on the data folder: the parents' corner backs up and
// restores as the room's export and import buttons do.
#include "foundation/ports/Backups.h"

namespace platform {
class Engine;
}

namespace app {

class DesktopBackups final : public foundation::ports::Backups {
 public:
  explicit DesktopBackups(platform::Engine& engine) : engine_(engine) {}

  bool CanBackUp() const override { return true; }
  bool CanRestore() const override { return true; }
  void BackUp() override;
  void Restore() override;

 private:
  platform::Engine& engine_;
};

}  // namespace app
