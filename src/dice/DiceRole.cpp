/*
 * Shows the player's piece and moves it over the tiles in hops. The constructor parks it far off
 * the board and starts WaitCreate, which puts it on the stored tile a second later. MoveTo walks
 * it with one Hop per step, stores the new position and then fires the landing. Stored positions
 * count from 1 and the tile list from 0, so position 5 is index 4. DicePanel reads isMove to
 * refuse a second walk.
 */
#include "dice/DiceRole.h"

#include "dice/DiceData.h"
#include "dice/DiceGridBase.h"
#include "foundation/helpers/Helper.h"
#include "foundation/loading/Assets.h"
#include "foundation/progress/DiceGameData.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/routine/Wait.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace dice {

DiceRole::DiceRole(platform::Node& create) : board_(create.ref()) {
  waitTime = 0.5f;
  if (platform::Node* made = foundation::InstantiateTemplate(kTemplate, create)) {
    rectTransform = made->ref();
    made->rect().SetAnchoredPosition({0, kOffBoardY});
  }
  if (platform::Engine* e = engine()) e->routines().Start(create, WaitCreate());
}

platform::Engine* DiceRole::engine() const {
  platform::Node* board = board_.get();
  return board ? board->scene().engine() : nullptr;
}

// With no tiles it still returns 1, so a caller has to rule out an empty list before it uses the
// result as an index.
int DiceRole::CheckedPos(int tiles) {
  foundation::DiceGameData& data = DiceData::Instance().GameDatas();
  int pos = data.CurrentPos();
  if (pos >= 1 && pos <= tiles) return pos;
  platform::Log::Error("Dice board: stored CurrentPos " + std::to_string(pos) + " is off the board of " +
                       std::to_string(tiles) + " tiles; the piece starts again at 1");
  data.SetCurrentPos(1);
  return 1;
}

platform::Routine DiceRole::WaitCreate() {
  co_await platform::Seconds(kAppearSeconds);
  auto& tiles = DiceData::Instance().DiceGridList;
  if (tiles.empty()) co_return;
  DiceGridBase* tile = tiles[static_cast<std::size_t>(CheckedPos(static_cast<int>(tiles.size())) - 1)].get();
  platform::Node* piece = node();
  if (piece && tile && tile->slot()) piece->rect().SetAnchoredPosition(tile->slot()->rect().anchoredPosition());
}

void DiceRole::Hop(int index, bool landing) {
  auto& tiles = DiceData::Instance().DiceGridList;
  DiceGridBase* tile = tiles[static_cast<std::size_t>(index)].get();
  platform::Node* piece = node();
  platform::Engine* e = engine();
  if (!tile || !tile->slot() || !piece || !e) return;
  // The rise below is a difference of two mapped points, which cancels the piece's offset and
  // leaves its scale: at a scale of 0.5, a kRise of 60 becomes 30.
  platform::Vec2 to = tile->slot()->rect().worldPosition();
  // The rise is given in board units; the hop works in world units.
  float rise = kRise * piece->rect().localToWorld().Apply(platform::Vec2{0, 1}).y -
               kRise * piece->rect().localToWorld().Apply(platform::Vec2{0, 0}).y;
  if (landing) {
    foundation::Helper::DOEndJump(e->tweens(), *piece, to, rise);
  } else {
    platform::Node* figure = piece->Find("Image");
    foundation::Helper::DOJump(e->tweens(), *piece, to, figure ? *figure : *piece, rise);
    tile->PassBy();
  }
}

platform::Routine DiceRole::MoveTo(int movePos, int dir, bool isTrigger) {
  (void)dir;  // always one step at a time
  isMove = true;
  auto& tiles = DiceData::Instance().DiceGridList;
  const int n = static_cast<int>(tiles.size());
  if (n == 0) {
    isMove = false;
    co_return;
  }
  const int c = CheckedPos(n);
  int r = movePos - c;
  const int over = movePos - n;
  const bool wraps = over > 0;
  int k = 0;
  // On 20 tiles, from position 18 with movePos 23, over is 3: r = 5 and 4 hop to indexes 18 and
  // 19, then r = 3 to 1 hop to k = 0, 1 and 2. k ends at 3, the new position. k is not wrapped
  // again, so movePos must not exceed twice n.
  while (r > 0) {
    if (over < r) {
      int t = movePos - r;
      Hop(t, r == 1);
      co_await platform::Seconds(r == 1 ? waitTime + kLandingExtra : waitTime);
    } else {
      Hop(k, false);
      ++k;
      co_await platform::Seconds(waitTime);
    }
    --r;
  }
  foundation::DiceGameData& data = DiceData::Instance().GameDatas();
  // Stored before the landing, which finds its tile through this position. A movePos of exactly n
  // does not wrap: the piece stays on the last tile.
  data.SetCurrentPos(wraps ? k : movePos);
  if (isTrigger) {
    // The landing may open windows; it must not leave the piece held if it fails.
    try {
      // A tile of a kind the game does not know was built as nothing.
      if (DiceGridBase* tile = tiles[static_cast<std::size_t>(data.CurrentPos() - 1)].get()) tile->OnTrigger();
    } catch (...) {
      isMove = false;
      throw;
    }
  }
  isMove = false;
}

}  // namespace dice
