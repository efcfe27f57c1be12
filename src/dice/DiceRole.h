#pragma once
// The player's piece on the board. It appears on the tile of the stored
// position once the tiles have flown in, and walks tile by tile, wrapping
// from the last tile to the start, firing the landing of the tile it comes
// to rest on. Its routines run on the board node it was created under, so
// they end with the board.
#include "platform/routine/Routine.h"
#include "platform/scene/NodeRef.h"

namespace platform {
class Engine;
class Node;
}  // namespace platform

namespace dice {

class DiceRole {
 public:
  static constexpr const char* kTemplate = "DiceRole";
  static constexpr float kOffBoardY = 10000;
  static constexpr float kAppearSeconds = 1.0f;
  static constexpr float kLandingExtra = 0.3f;
  // The hop's rise in the board's own units.
  static constexpr float kRise = 60;

  explicit DiceRole(platform::Node& create);

  // Walks to movePos (CurrentPos plus the steps, may pass the end of the
  // ring); start it on a host. isMove is held until the landing has fired.
  platform::Routine MoveTo(int movePos, int dir, bool isTrigger);
  platform::Routine WaitCreate();

  // The stored position, or 1 (logged and stored) when it lies off the
  // ring of N tiles.
  static int CheckedPos(int tiles);

  platform::Node* node() const { return rectTransform.get(); }

  platform::NodeRef rectTransform;
  bool isMove = false;
  float waitTime = 0.5f;

 private:
  platform::Engine* engine() const;
  // Hops to tile `index`: the last hop of a walk is the landing jump.
  void Hop(int index, bool landing);

  platform::NodeRef board_;
};

}  // namespace dice
