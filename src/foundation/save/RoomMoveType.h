#pragma once
// The kind of a room item, which is also the id of its catalogue category.
// Saved room files store it, so it lives with the save records.

namespace foundation {

enum class RoomMoveType : int {
  Body = 1,
  Bg = 2,
  Decorate = 3,
  Chat = 4,
  Word = 5,
};

}  // namespace foundation
