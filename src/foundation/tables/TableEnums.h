#pragma once
// Enumerations that table records store by their integer values (the room
// item kind, RoomMoveType, lives with the save records).
#include <string_view>

namespace foundation {

enum class AnimType : int { None = 0, Restar = 1, Yoyo = 2 };

enum class SuitType : int { Suit = 0, Dress = 1, Room = 2 };

// Dress categories; the value is the category's row in "filepath".
enum class BigEquipType : int {
  Body = 1,
  FrontHair = 2,
  BackHair = 3,
  Eye = 4,
  Brow = 5,
  Mouth = 6,
  Waistcoat = 7,
  Coat = 8,
  Trosers = 9,
  Skirt = 10,
  Dress = 11,
  Sock = 12,
  Shoes = 13,
  FaceDress = 14,
  HeadDress = 15,
  Package = 16,
  Wing = 17,
  Neck = 18,
};

enum class GridInstanceType : int {
  Start = 0,
  Gold = 1,
  DressItem = 2,
  TurnTime = 3,
  WishTime = 4,
  DressSuit = 5,
  Appoint = 6,
  Game = 7,
  GoldMore = 8,
};

enum class DiceAwardType : int {
  None = 0,
  Gold = 1,
  DressItem = 2,
  TurnTime = 3,
  WishTime = 4,
  DressSuit = 5,
  Appoint = 6,
  GoldMore = 8,
};

enum class TurnType : int { Gold = 0, Common = 1, Wish = 2, Rare = 3 };

// The member's name ("Gold"): part of the stored daily-cap keys.
std::string_view Name(DiceAwardType type);

}  // namespace foundation
