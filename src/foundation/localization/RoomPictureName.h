#pragma once
// The picture of a room item is named by its id, but a word sticker has its
// words drawn in, so each language table has its own picture of it:
// "<id>_<table without 'language_'>", e.g. "15001_zh_hant".
#include <string>

#include "foundation/save/RoomMoveType.h"

namespace foundation {

// For the language of the shown texts; the thumbnail has the same name.
std::string RoomPictureName(int id, RoomMoveType type);

}  // namespace foundation
