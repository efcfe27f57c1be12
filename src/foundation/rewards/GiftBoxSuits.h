#pragma once
// The book suits the sky-fall gift box gives ("skyfallgiftbox" of the
// "global" table, ids separated by "#"), shared by the box and by the room
// screen, which offers the box only while one of them is still missing.
#include <vector>

namespace foundation {

// In listed order; pieces that are not numbers are logged and skipped.
std::vector<int> GiftBoxSuits();
// The listed suits not owned by the book's rule, in listed order.
std::vector<int> MissingGiftBoxSuits();

}  // namespace foundation
