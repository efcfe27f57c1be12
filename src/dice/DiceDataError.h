#pragma once
// A board map or layout that cannot hold what the board asks of it (no
// record for a tile, no slot for it). It stops the operation that met it.
#include <stdexcept>

namespace dice {

class DiceDataError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace dice
