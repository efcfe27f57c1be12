#pragma once
// The player's back-ups as the parents' corner offers them: write one, or
// offer the newest one found for restoring. Each may be missing on a
// platform (the corner then hides its row); unbound, both are.
#include "foundation/ports/Port.h"

namespace foundation::ports {

class Backups : public Port<Backups> {
 public:
  virtual bool CanBackUp() const = 0;
  virtual bool CanRestore() const = 0;
  virtual void BackUp() = 0;
  virtual void Restore() = 0;

  static Backups& Null();
};

}  // namespace foundation::ports
