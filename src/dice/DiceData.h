#pragma once
// The dice game's run-wide data: the lucky box's weights while its screen is
// open, the scratch pool of its draw, the title screen's first-opening flag
// and the roll counter. The persisted counters are DiceGameData, reached
// through GameDatas(). Random numbers come from a replaceable source so the
// odds of a draw can be checked exactly.
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "foundation/core/SingleTon.h"
#include "foundation/tables/DiceDressTable.h"
#include "foundation/tables/Table.h"

namespace foundation {
class DiceGameData;
}

namespace dice {

class DiceData : public foundation::SingleTon<DiceData> {
 public:
  // A random integer in [min, maxExclusive).
  using RandomRange = std::function<int(int min, int maxExclusive)>;

  static constexpr const char* DiceAssetsBundle = "dicecommon";
  static constexpr const char* BookAssetsBundle = "bookSuit";
  // Energy one lucky box costs.
  static constexpr int kBoxEnergy = 10;
  // Largest weight one item may have in "proportion_dressup".
  static constexpr int kMaxWeight = 10000;

  DiceData();

  // Lucky-box weights of "proportion_dressup", loaded while the box is open.
  foundation::Table<int, foundation::DiceDressTable> RandomDressTable;
  // Slot number (from 1) -> dress item id; empty between draws.
  std::map<int, int> RandomDressPool;
  bool IsFirstOpenStart = true;
  int StimulateNum = 0;

  foundation::DiceGameData& GameDatas();

  // The lucky-box items won so far, oldest first ("DiceRandomDress"). A
  // damaged stored list raises foundation::FormatError.
  std::vector<int> GetDiceRandomDress();
  void SetDiceRandomDress(int addValue);

  // The random dress pool draw: every weight of an item not yet won becomes
  // that many slots, one slot is picked uniformly, its item is recorded as
  // won and kBoxEnergy energy is taken. Nothing when no slot exists or the
  // won list cannot be read; nothing is taken then.
  std::optional<int> RandomDress();

  int Random(int min, int maxExclusive) { return random_(min, maxExclusive); }
  void SetRandom(RandomRange random) { random_ = std::move(random); }

 private:
  RandomRange random_;
};

}  // namespace dice
