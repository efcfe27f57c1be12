/*
 * Both calls look up the current gate each time and hand over the callback by move, keeping
 * nothing here.
 */
#include "outreach/GatePorts.h"

#include <utility>

#include "outreach/ParentalGate.h"

namespace outreach {

void GatePorts::Open(const std::string& url, std::function<void()> onOpened) {
  ParentalGate::Instance().Request(url, std::move(onOpened));
}

void GatePorts::Ask(std::function<void()> passed) { ParentalGate::Instance().RequestAction(std::move(passed)); }

}  // namespace outreach
