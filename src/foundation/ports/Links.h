#pragma once
// Links out of the game (privacy page, store pages, contact entries, web
// games). The game binds the parental gate, so every link waits for a
// grown-up. Unbound, nothing opens and the link is logged.
#include <functional>
#include <string>

#include "foundation/ports/Port.h"

namespace foundation::ports {

class Links : public Port<Links> {
 public:
  // `onOpened` runs only once the link really opened (the gate may refuse
  // or be closed).
  virtual void Open(const std::string& url, std::function<void()> onOpened = {}) = 0;

  static Links& Null();
};

}  // namespace foundation::ports
