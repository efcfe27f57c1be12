#pragma once
// The player's progress record: gold, free turns, first-time flags, unlock
// lists and the daily collection counters, as a caching layer over the
// stored settings. Each property reads its key once and keeps the value;
// each setter writes the field and the store at once, and the watched ones
// broadcast the new value. Lists and keyed counters go to the store on every
// call. A value another part writes straight into the store is not seen by a
// property that has already cached it.
#include <string>
#include <vector>

#include "foundation/tables/TableEnums.h"

namespace foundation {

class GameData {
 public:
  // Records the build's version code; called once after the tables load.
  void Init();
  // The build's version code as text, set by Init.
  const std::string& BuildVersion() const { return buildVersion_; }

  int BodySaveSum();
  void SetBodySaveSum(int value);
  // Values of 300 or more are stored as 0.
  int RoomPos();
  void SetRoomPos(int value);
  // Broadcasts EventType::Music.
  bool MusicSwitch();
  void SetMusicSwitch(bool value);
  bool Saved();
  void SetSaved(bool value);
  // The last-seen stamp: decimal text of the binary date-time form.
  std::string LastTime();
  void SetLastTime(const std::string& value);
  bool IsFirstDiceGame();
  void SetIsFirstDiceGame(bool value);
  bool IsFirstGame();
  void SetIsFirstGame(bool value);
  bool IsFirstTurnGame();
  void SetIsFirstTurnGame(bool value);
  bool IsGetTodayCollect();
  void SetIsGetTodayCollect(bool value);
  // Values of 300 or more are stored as 0; broadcasts EventType::Task with
  // the stored value.
  int TaskUnclaimedSum();
  void SetTaskUnclaimedSum(int value);
  // The gold balance; broadcasts EventType::GoldChange.
  int WishGold();
  void SetWishGold(int value);
  int WishFreeNum();
  void SetWishFreeNum(int value);
  // Broadcasts EventType::WishAdsNum.
  int WishAdsNum();
  void SetWishAdsNum(int value);
  // Broadcasts EventType::WishFreeDayNum.
  int WishFreeDayNum();
  void SetWishFreeDayNum(int value);
  // Free wheel spins; broadcasts EventType::TurnFreeNum.
  int TurnFreeNum();
  void SetTurnFreeNum(int value);
  // The wheel's free-spin countdown as date-time text; broadcasts
  // EventType::TurnTimer.
  std::string TurnTimer();
  void SetTurnTimer(const std::string& value);
  // Broadcasts EventType::RateNum.
  int TurnSum();
  void SetTurnSum(int value);
  int TurnRateSum();
  void SetTurnRateSum(int value);
  // Defaults to the "wheelsuitadd" entry of the global table.
  int MaxTurnRateSum();
  void SetMaxTurnRateSum(int value);
  int SuitUnlockNum();
  void SetSuitUnlockNum(int value);

  // Integer lists: append one id, read the whole list (no de-duplication).
  void SetADSDressSuit(int addValue);
  std::vector<int> GetADSDressSuit();
  void SetSigninItem(int addValue);
  std::vector<int> GetSigninItem();
  void SetTaskItem(int addValue);
  std::vector<int> GetTaskItem();
  void SetRoomTypeItem(int addValue);
  std::vector<int> GetRoomTypeItem();
  void SetWishItem(int addValue);
  std::vector<int> GetWishItem();
  // isClear deletes the list instead of appending.
  void SetCollectWord(int addValue, bool isClear);
  std::vector<int> GetCollectWord();

  // Adverts watched for a book entry.
  int GetBookSuit(int BookID);
  void SetBookSuit(int BookID);
  // Today's count of a dice reward kind; the key carries today's date, so
  // counting starts again at 0 each day.
  int GetDiceReardSum(DiceAwardType type);
  void SetDiceReardSum(DiceAwardType type, int value);
  // Today's progress of a collection task.
  int GetCollectItem(int index);
  // Stores 0 if isClear, else one more.
  void SetCollectItem(int index, bool isClear);
  void SetCollectItem(int index, int value);
  int GetCollectState(int index);
  void SetCollectState(int index, int state);
  // Clears the progress and state of tasks 0 .. maxList - 1 and the word
  // list, then clears IsGetTodayCollect.
  void ResetCollectItem(int maxList);

 private:
  // An int property: read once (-1 = not read yet), written through.
  int CachedInt(int& field, const char* key, int defaultValue);

  std::string buildVersion_;
  int bodySaveSum_ = -1;
  int roomPos_ = -1;
  bool musicSwitch_ = true;       // once false
  bool saved_ = false;            // once true
  std::string lastTime_;
  bool isFirstDiceGame_ = true;   // once false
  bool isFirstGame_ = true;       // once false
  bool isFirstTurnGame_ = true;   // once false
  bool isGetTodayCollect_ = false;  // once true
  int taskUnclaimedSum_ = -1;
  int wishGold_ = -1;
  int wishFreeNum_ = -1;
  int wishAdsNum_ = -1;
  int wishFreeDayNum_ = -1;
  int turnFreeNum_ = -1;
  std::string turnTimer_;
  int turnSum_ = -1;
  int turnRateSum_ = -1;
  int maxTurnRateSum_ = -1;
  int suitUnlockNum_ = -1;
};

}  // namespace foundation
