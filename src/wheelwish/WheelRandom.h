#pragma once
// The random source of the wheel and the wish: integers from max-exclusive
// ranges [min, maxExclusive). Tests replace it to walk every value.
#include <functional>

namespace wheelwish {

class WheelRandom {
 public:
  using Source = std::function<int(int min, int maxExclusive)>;

  // A value in [min, maxExclusive); min when the range is empty.
  static int Range(int min, int maxExclusive);
  // Null puts the default generator back.
  static void SetForTesting(Source source);

 private:
  static Source& Installed();
};

}  // namespace wheelwish
