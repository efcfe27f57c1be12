#pragma once
// The names the daily screens open other screens and windows by.

namespace daily::testing_support {

inline constexpr char kAdsWindow[] = "AdsCongratulaWindow";
inline constexpr char kSuitWindow[] = "BookRewardSuitPanel";
inline constexpr char kTurnWindow[] = "TurnRewardPanel";
inline constexpr char kDress[] = "DressPanel";
inline constexpr char kRoom[] = "RoomPanel";
inline constexpr char kBook[] = "BookPanel";
inline constexpr char kTurn[] = "TurnPanel";
inline constexpr char kWish[] = "WishPanel";
inline constexpr char kDice[] = "DicePanel";
inline constexpr char kQuiz[] = "TestPrincessPanel";
inline constexpr char kTitle[] = "DiceStartPanel";

}  // namespace daily::testing_support
