/*
 * Gives the configuration event its printable name as a literal, so the returned view stays valid.
 */
#include "services/Tov/CommonConfigEvent.h"

namespace services::Tov {

std::string_view Name(CommonConfigEvent event) {
  switch (event) {
    case CommonConfigEvent::ConfigComplete:
      return "ConfigComplete";
  }
  return "";
}

}  // namespace services::Tov
