#pragma once
// Who opened the roll chooser "AddappointPanel" (its one argument): the
// step button spends one chosen roll when the walk starts, the appoint tile
// gives its choice free.
namespace dice {

enum class AppointSource : int { Step = 0, Tile = 1 };

}  // namespace dice
