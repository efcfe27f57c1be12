#pragma once
// A programming or content error raised with a message; the frame loop
// catches and logs it so the game keeps running.
#include <stdexcept>

namespace platform {

class Error : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace platform
