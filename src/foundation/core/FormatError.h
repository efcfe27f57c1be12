#pragma once
// Raised when stored text (a list, a date, a time stamp) does not have the
// form the game writes; the message names the key and the text.
#include "platform/core/Error.h"

namespace foundation {

class FormatError : public platform::Error {
 public:
  using platform::Error::Error;
};

}  // namespace foundation
