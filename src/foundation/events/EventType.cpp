/*
 * Turns an event into the text the bus shows in its messages. The strings repeat the member names
 * by hand, so renaming a member means changing its string too.
 */
#include "foundation/events/EventType.h"

namespace foundation {

std::string_view Name(EventType type) {
  // Without a default case, compilers that warn about unhandled enumerators can point out a new
  // member that has no name yet.
  switch (type) {
    case EventType::Music: return "Music";
    case EventType::Energy: return "Energy";
    case EventType::Power: return "Power";
    case EventType::PowerTime: return "PowerTime";
    case EventType::Lucky: return "Lucky";
    case EventType::Appoint: return "Appoint";
    case EventType::Gold: return "Gold";
    case EventType::Lv: return "Lv";
    case EventType::Exp: return "Exp";
    case EventType::ShowCurrencyAnim: return "ShowCurrencyAnim";
    case EventType::Signin: return "Signin";
    case EventType::Task: return "Task";
    case EventType::GoldChange: return "GoldChange";
    case EventType::TurnFreeNum: return "TurnFreeNum";
    case EventType::RateNum: return "RateNum";
    case EventType::TurnTimer: return "TurnTimer";
    case EventType::WishFreeDayNum: return "WishFreeDayNum";
    case EventType::WishAdsNum: return "WishAdsNum";
    case EventType::RewardsChanged: return "RewardsChanged";
    case EventType::PrincessKept: return "PrincessKept";
    case EventType::BreakComing: return "BreakComing";
  }
  // Reached for a number cast to EventType that matches no member; EventBus then shows the number
  // itself.
  return {};
}

}  // namespace foundation
