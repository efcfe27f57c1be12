/*
 * Resolves a path below the dice board's root, giving null when the board is absent or the path is
 * empty.
 */
#include "collection/RewardWindowParts.h"

#include <string>

#include "foundation/panels/PanelController.h"
#include "platform/scene/Node.h"

namespace collection {

platform::Node* BoardNode(const std::string& path) {
  platform::Node* board = foundation::PanelController::Instance().PanelRoot("DicePanel");
  return board && !path.empty() ? board->Find(path) : nullptr;
}

}  // namespace collection
