#pragma once
// The dice game's run-wide data: the board map and its live tiles and piece
// while the board is open, the lucky box's weights while its screen is
// open, the scratch pool of its draw and the title screen's first-opening
// flag. The persisted counters are DiceGameData, reached
// through GameDatas(). Random numbers come from a replaceable source so the
// odds of a draw can be checked exactly.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/core/SingleTon.h"
#include "foundation/tables/DiceDressTable.h"
#include "foundation/tables/DiceMapJsonObject.h"
#include "foundation/tables/Table.h"

namespace foundation {
class DiceGameData;
}

namespace dice {

class DiceGridBase;
class DiceRole;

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
  ~DiceData();

  // The board map "sieve_map" while the board is open.
  foundation::Table<int, foundation::DiceMapJsonObject> GridMapTable;
  // The live tiles in board order (index = map id) and the piece; the board
  // builds them and drops them when it goes.
  std::vector<std::unique_ptr<DiceGridBase>> DiceGridList;
  std::unique_ptr<DiceRole> RoleIns;
  // Lucky-box weights of "proportion_dressup", loaded while the box is open.
  foundation::Table<int, foundation::DiceDressTable> RandomDressTable;
  // Slot number (from 1) -> dress item id; empty between draws.
  std::map<int, int> RandomDressPool;
  bool IsFirstOpenStart = true;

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
  // The chance of each item the next draw can give, in table order, from
  // the same pool the draw uses; empty when nothing is left to give.
  std::vector<std::pair<int, double>> RandomDressOdds();

  // Drops the board's tiles, piece and map.
  void ClearBoard();

  int Random(int min, int maxExclusive) { return random_(min, maxExclusive); }
  void SetRandom(RandomRange random) { random_ = std::move(random); }

 private:
  // Fills RandomDressPool with a slot per weight of every item not yet won;
  // the number of slots, or nothing when the won list cannot be read.
  std::optional<int> FillRandomDressPool();

  RandomRange random_;
};

}  // namespace dice
