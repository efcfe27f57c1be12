#pragma once
// The parental gate as the game's links port and grown-up gate: every link
// out and the parents' corner wait for a grown-up's answer. Forwards to the
// live gate, so it survives the gate being rebuilt.
#include "foundation/ports/GrownUpGate.h"
#include "foundation/ports/Links.h"

namespace outreach {

class GatePorts final : public foundation::ports::Links, public foundation::ports::GrownUpGate {
 public:
  void Open(const std::string& url, std::function<void()> onOpened) override;
  void Ask(std::function<void()> passed) override;
};

}  // namespace outreach
