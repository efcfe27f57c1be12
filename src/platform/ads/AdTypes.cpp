/*
 * Turns ad errors and adapter states into text; a state outside the enum gives an empty view.
 */
#include "platform/ads/AdTypes.h"

namespace platform::ads {

std::string AdError::ToString() const { return message + " (code " + std::to_string(code) + ")"; }

std::string_view Name(AdapterState state) {
  switch (state) {
    case AdapterState::NotReady: return "NotReady";
    case AdapterState::Ready: return "Ready";
  }
  return "";
}

}  // namespace platform::ads
