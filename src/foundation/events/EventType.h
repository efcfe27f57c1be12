#pragma once
// The game's events on the bus; the values are fixed and the member names
// are what the bus's messages show.
#include <string_view>

namespace foundation {

enum class EventType : int {
  Music = 0,           // bool: music on
  Energy = 1,          // int
  Power = 2,           // int
  PowerTime = 3,       // string
  Lucky = 4,
  Appoint = 5,         // int
  Gold = 6,
  Lv = 7,
  Exp = 8,
  ShowCurrencyAnim = 9,
  Signin = 10,         // no payload
  Task = 11,           // int: unclaimed task count
  GoldChange = 12,     // int: new gold balance
  TurnFreeNum = 13,    // int
  RateNum = 14,        // int
  TurnTimer = 15,      // string
  WishFreeDayNum = 16, // int
  WishAdsNum = 17,     // int
  RewardsChanged = 18, // no payload: won items or suits were stored
  PrincessKept = 19,   // int: save number of the doll the princess quiz has just written
  BreakComing = 20,    // no payload: play stops for a break; keep what is open
};

// The member's name ("GoldChange"); empty for a value that is not a member.
std::string_view Name(EventType type);

}  // namespace foundation
