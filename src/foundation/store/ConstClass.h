#pragma once
// Names of the stored keys (and the save-file folder and prefixes). These
// texts are what the player's saved data is keyed by: never rename them.
namespace foundation {

struct ConstClass {
  // Save files.
  static constexpr const char* BodyDir = "/BodyDir";
  static constexpr const char* BodySave = "/BodySave_";
  static constexpr const char* RoomSave = "RoomSave_";

  // Integer lists of the progress record.
  static constexpr const char* ShopADSSuit = "ShopADSSuit";
  static constexpr const char* SigninItem = "SigninItem";
  static constexpr const char* TaskItem = "TaskItem";
  static constexpr const char* RoomTypeItem = "RoomTypeItem";
  static constexpr const char* UnlockWishItem = "UnlockWishItem";
  static constexpr const char* CollectWord = "CollectWord";

  // Values of the progress record.
  static constexpr const char* MusicSwitch = "MusicSwitch";
  static constexpr const char* Saved = "Saved";
  static constexpr const char* TurnTimer = "TurnTimer";
  static constexpr const char* TurnRateSum = "TurnRateSum";
  static constexpr const char* FirstTurnGame = "FirstTurnGame";
  static constexpr const char* MaxTurnRateSum = "MaxTurnRateSum";
  static constexpr const char* TurnSum = "TurnSum";
  static constexpr const char* BodySaveSum = "BodySaveSum";
  static constexpr const char* RoomPos = "RoomPos";
  static constexpr const char* LastTime = "LastTime";
  static constexpr const char* TaskUnclaimedSum = "TaskUnclaimedSum";
  static constexpr const char* WishGold = "WishGold";
  static constexpr const char* WishFreeDayNum = "WishFreeDayNum";
  static constexpr const char* WishFreeNum = "WishFreeNum";
  static constexpr const char* WishAdsNum = "WishAdsNum";
  static constexpr const char* IsTodayCollect = "IsTodayCollect";
  static constexpr const char* SuitUnlockNum = "SuitUnlockNum";
  static constexpr const char* FirstDiceGame = "FirstGame";
  static constexpr const char* FirstGame = "FirstPlayGame";
  static constexpr const char* TurnFreeNum = "TurnAdsNum";

  // Key prefixes of the progress record's counters.
  static constexpr const char* BookAdsID = "BookAdsID";
  static constexpr const char* DiceRewardDayNum = "DiceRewardDayNum";
  static constexpr const char* CollectData = "CollectData";
  static constexpr const char* CollectState = "CollectState";

  // Dice counters.
  static constexpr const char* DiceRandomDress = "DiceRandomDress";
  static constexpr const char* CurrentPos = "CurrentPos";
  static constexpr const char* Energy = "Energy";
  static constexpr const char* Power = "Power";
  static constexpr const char* PowerTime = "PowerTime";
  static constexpr const char* Appoint = "Appoint";

  // Sign-in.
  static constexpr const char* Signin = "Signin";
  static constexpr const char* SigninDay = "SigninDay";

  // Tasks; TaskNO is a prefix ("TaskNO1" ... "TaskNO6").
  static constexpr const char* Task = "Task";
  static constexpr const char* TaskNO = "TaskNO";
  static constexpr const char* TaskGetSum = "TaskGetSum";
  static constexpr const char* TaskUnlock = "TaskUnlock";

  // Wish draw.
  static constexpr const char* WishNum = "WishNum";
  static constexpr const char* WishweekTime = "WishweekTime";
  static constexpr const char* WishSuitIsUnlock = "WishSuitIsUnlock";

  // Word collection, gift box, developer panel.
  static constexpr const char* CollectNewDay = "CollectNewDay";
  static constexpr const char* TestAirAB = "TestAirAB";
  static constexpr const char* TurnDay = "TurnDay";
  static constexpr const char* Gold = "Gold";

  // Seconds of a panel's open and close animation.
  static constexpr float PanelTime = 0.1f;
  // Shortest absence on the store page that earns the rating reward, seconds.
  static constexpr float RateTime = 1.0f;
};

}  // namespace foundation
