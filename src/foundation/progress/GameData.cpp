/*
 * Serves the player's progress from member fields and goes to the PrefsData store only while a
 * field still holds its unread mark: -1 for ints, an empty string for texts, and the starting
 * value for the bool flags. Setters write the store first and the field second. Those that
 * broadcast do so last, so a listener that reads the property back gets the new value. Lists and
 * counters with an id or date in their key have no field. ResetCollectItem ties both kinds
 * together when a collection day ends.
 */
#include "foundation/progress/GameData.h"

#include "foundation/Version.h"
#include "foundation/events/EventCenter.h"
#include "foundation/store/ConstClass.h"
#include "foundation/store/PrefsData.h"
#include "foundation/tables/CommonData.h"
#include "foundation/time/DateTime.h"

namespace foundation {

namespace {

PrefsData& Prefs() { return PrefsData::Instance(); }

// Both kept values are capped: 300 or more is stored as 0.
int Capped(int value) { return value >= 300 ? 0 : value; }

std::string Keyed(const char* prefix, int id) { return prefix + std::to_string(id); }

}  // namespace

void GameData::Init() { buildVersion_ = std::to_string(VersionCode()); }

// Takes the caller's member by reference, so one helper fills whichever field belongs to the key.
// Because -1 means unread, a property that really is -1 stays correct but is fetched from the
// store on every call. The default ends up in the field only; nothing is written back here.
int GameData::CachedInt(int& field, const char* key, int defaultValue) {
  if (field == -1) field = Prefs().GetInt(key, defaultValue);
  return field;
}

int GameData::BodySaveSum() { return CachedInt(bodySaveSum_, ConstClass::BodySaveSum, 0); }
void GameData::SetBodySaveSum(int value) {
  Prefs().SetInt(ConstClass::BodySaveSum, value);
  bodySaveSum_ = value;
}

// An offset of the next placed item: below the cap, never negative.
int GameData::RoomPos() {
  // The upper bound 299 matches the largest value Capped lets through, so the two limits must be
  // changed together. SetRoomPos(299) keeps 299, while SetRoomPos(300) starts again at 0.
  if (roomPos_ == -1) roomPos_ = Prefs().GetIntInRange(ConstClass::RoomPos, 0, 0, 299);
  return roomPos_;
}
void GameData::SetRoomPos(int value) {
  Prefs().SetInt(ConstClass::RoomPos, Capped(value));
  roomPos_ = Capped(value);
}

// Stored inverted: 0 = on, 1 = off.
bool GameData::MusicSwitch() {
  // Only false is taken from the field. While the field is true the store is asked again on each
  // call, because true is also the unread state. A missing key gives 0 and so means on; a stored
  // value other than 0 means off.
  if (!musicSwitch_) return false;
  musicSwitch_ = Prefs().GetInt(ConstClass::MusicSwitch, 0) == 0;
  return musicSwitch_;
}
void GameData::SetMusicSwitch(bool value) {
  Prefs().SetInt(ConstClass::MusicSwitch, value ? 0 : 1);
  musicSwitch_ = value;
  EventCenter::Broadcast(EventType::Music, value);
}

// Stored inverted: 0 = saved, 1 (the default) = not saved.
bool GameData::Saved() {
  // The mirror image of MusicSwitch: true is the remembered answer and false is checked against
  // the store each time. Going back to false therefore has to pass through SetSaved, which resets
  // the field as well as the key.
  if (saved_) return true;
  saved_ = Prefs().GetInt(ConstClass::Saved, 1) == 0;
  return saved_;
}
void GameData::SetSaved(bool value) {
  Prefs().SetInt(ConstClass::Saved, value ? 0 : 1);
  saved_ = value;
}

std::string GameData::LastTime() {
  // With nothing stored, the first call takes the current time and keeps it, so later calls return
  // that same stamp and not a moving clock. The stamp reaches the store only through SetLastTime.
  // Setting an empty text makes the next read go to the store again.
  if (lastTime_.empty()) lastTime_ = Prefs().GetString(ConstClass::LastTime, std::to_string(ToBinary(Now())));
  return lastTime_;
}
void GameData::SetLastTime(const std::string& value) {
  Prefs().SetString(ConstClass::LastTime, value);
  lastTime_ = value;
}

// The first-time flags are stored inverted: 0 = true, 1 = false.
bool GameData::IsFirstDiceGame() {
  // Once false, the answer comes from the field without a store read. A player without the key
  // gets 0, which reads as true, so the flag holds until SetIsFirstDiceGame(false). The two flags
  // below work the same way.
  if (!isFirstDiceGame_) return false;
  isFirstDiceGame_ = Prefs().GetInt(ConstClass::FirstDiceGame, 0) == 0;
  return isFirstDiceGame_;
}
void GameData::SetIsFirstDiceGame(bool value) {
  Prefs().SetInt(ConstClass::FirstDiceGame, value ? 0 : 1);
  isFirstDiceGame_ = value;
}

bool GameData::IsFirstGame() {
  if (!isFirstGame_) return false;
  isFirstGame_ = Prefs().GetInt(ConstClass::FirstGame, 0) == 0;
  return isFirstGame_;
}
void GameData::SetIsFirstGame(bool value) {
  Prefs().SetInt(ConstClass::FirstGame, value ? 0 : 1);
  isFirstGame_ = value;
}

bool GameData::IsFirstTurnGame() {
  if (!isFirstTurnGame_) return false;
  isFirstTurnGame_ = Prefs().GetInt(ConstClass::FirstTurnGame, 0) == 0;
  return isFirstTurnGame_;
}
void GameData::SetIsFirstTurnGame(bool value) {
  Prefs().SetInt(ConstClass::FirstTurnGame, value ? 0 : 1);
  isFirstTurnGame_ = value;
}

bool GameData::IsGetTodayCollect() {
  // Unlike the first-time flags, this one is stored directly: 1 = true, and a missing key is
  // false. A true field hides the store, so deleting the key alone would not clear it during a
  // run; it takes SetIsGetTodayCollect(false).
  if (isGetTodayCollect_) return true;
  isGetTodayCollect_ = Prefs().GetInt(ConstClass::IsTodayCollect, 0) == 1;
  return isGetTodayCollect_;
}
void GameData::SetIsGetTodayCollect(bool value) {
  Prefs().SetInt(ConstClass::IsTodayCollect, value ? 1 : 0);
  isGetTodayCollect_ = value;
}

int GameData::TaskUnclaimedSum() { return CachedInt(taskUnclaimedSum_, ConstClass::TaskUnclaimedSum, 0); }
void GameData::SetTaskUnclaimedSum(int value) {
  Prefs().SetInt(ConstClass::TaskUnclaimedSum, Capped(value));
  taskUnclaimedSum_ = Capped(value);
  // Sends the capped field, not the argument, so listeners get the same number TaskUnclaimedSum
  // returns: setting 300 announces 0.
  EventCenter::Broadcast(EventType::Task, taskUnclaimedSum_);
}

int GameData::WishGold() { return CachedInt(wishGold_, ConstClass::WishGold, 0); }
void GameData::SetWishGold(int value) {
  Prefs().SetInt(ConstClass::WishGold, value);
  wishGold_ = value;
  // Sent on every call, even when the amount is unchanged.
  EventCenter::Broadcast(EventType::GoldChange, value);
}

// A player with no stored value starts with 2.
int GameData::WishFreeNum() { return CachedInt(wishFreeNum_, ConstClass::WishFreeNum, 2); }
void GameData::SetWishFreeNum(int value) {
  Prefs().SetInt(ConstClass::WishFreeNum, value);
  wishFreeNum_ = value;
}

int GameData::WishAdsNum() { return CachedInt(wishAdsNum_, ConstClass::WishAdsNum, 0); }
void GameData::SetWishAdsNum(int value) {
  Prefs().SetInt(ConstClass::WishAdsNum, value);
  wishAdsNum_ = value;
  EventCenter::Broadcast(EventType::WishAdsNum, value);
}

int GameData::WishFreeDayNum() { return CachedInt(wishFreeDayNum_, ConstClass::WishFreeDayNum, 0); }
void GameData::SetWishFreeDayNum(int value) {
  Prefs().SetInt(ConstClass::WishFreeDayNum, value);
  wishFreeDayNum_ = value;
  EventCenter::Broadcast(EventType::WishFreeDayNum, value);
}

int GameData::TurnFreeNum() { return CachedInt(turnFreeNum_, ConstClass::TurnFreeNum, 6); }
void GameData::SetTurnFreeNum(int value) {
  Prefs().SetInt(ConstClass::TurnFreeNum, value);
  turnFreeNum_ = value;
  EventCenter::Broadcast(EventType::TurnFreeNum, value);
}

std::string GameData::TurnTimer() {
  // The fallback is a fixed date text, so unlike LastTime it does not depend on when the first
  // read happens.
  if (turnTimer_.empty()) turnTimer_ = Prefs().GetString(ConstClass::TurnTimer, "2021/1/11 16:30:00");
  return turnTimer_;
}
void GameData::SetTurnTimer(const std::string& value) {
  Prefs().SetString(ConstClass::TurnTimer, value);
  turnTimer_ = value;
  EventCenter::Broadcast(EventType::TurnTimer, value);
}

int GameData::TurnSum() { return CachedInt(turnSum_, ConstClass::TurnSum, 20); }
void GameData::SetTurnSum(int value) {
  Prefs().SetInt(ConstClass::TurnSum, value);
  turnSum_ = value;
  // Listeners interested in TurnSum must watch RateNum. SetTurnRateSum, despite its similar name,
  // broadcasts nothing.
  EventCenter::Broadcast(EventType::RateNum, value);
}

int GameData::TurnRateSum() { return CachedInt(turnRateSum_, ConstClass::TurnRateSum, 0); }
void GameData::SetTurnRateSum(int value) {
  Prefs().SetInt(ConstClass::TurnRateSum, value);
  turnRateSum_ = value;
}

int GameData::MaxTurnRateSum() {
  // The global table is consulted only when the key is absent, so a stored
  // value never depends on the table.
  if (maxTurnRateSum_ == -1) {
    // HasKey separates a stored 0, which counts, from a missing key, which falls through to the
    // table. The table's number is cached for the run but not stored, so a later run picks up a
    // changed table until SetMaxTurnRateSum has been called. The tables must be loaded before the
    // first call.
    maxTurnRateSum_ = Prefs().HasKey(ConstClass::MaxTurnRateSum)
                          ? Prefs().GetInt(ConstClass::MaxTurnRateSum, 0)
                          : CommonData::Instance().GlobalInt("wheelsuitadd");
  }
  return maxTurnRateSum_;
}
void GameData::SetMaxTurnRateSum(int value) {
  Prefs().SetInt(ConstClass::MaxTurnRateSum, value);
  maxTurnRateSum_ = value;
}

int GameData::SuitUnlockNum() { return CachedInt(suitUnlockNum_, ConstClass::SuitUnlockNum, 0); }
void GameData::SetSuitUnlockNum(int value) {
  Prefs().SetInt(ConstClass::SuitUnlockNum, value);
  suitUnlockNum_ = value;
}

// SetList appends, so a caller that needs unique ids has to search the list first, as
// GrantBookSuit does.
void GameData::SetADSDressSuit(int addValue) { Prefs().SetList(ConstClass::ShopADSSuit, addValue); }
std::vector<int> GameData::GetADSDressSuit() { return Prefs().GetIntList(ConstClass::ShopADSSuit); }
void GameData::SetSigninItem(int addValue) { Prefs().SetList(ConstClass::SigninItem, addValue); }
std::vector<int> GameData::GetSigninItem() { return Prefs().GetIntList(ConstClass::SigninItem); }
void GameData::SetTaskItem(int addValue) { Prefs().SetList(ConstClass::TaskItem, addValue); }
std::vector<int> GameData::GetTaskItem() { return Prefs().GetIntList(ConstClass::TaskItem); }
void GameData::SetRoomTypeItem(int addValue) { Prefs().SetList(ConstClass::RoomTypeItem, addValue); }
std::vector<int> GameData::GetRoomTypeItem() { return Prefs().GetIntList(ConstClass::RoomTypeItem); }
void GameData::SetWishItem(int addValue) { Prefs().SetList(ConstClass::UnlockWishItem, addValue); }
std::vector<int> GameData::GetWishItem() { return Prefs().GetIntList(ConstClass::UnlockWishItem); }

void GameData::SetCollectWord(int addValue, bool isClear) {
  if (isClear) {
    // Removes the whole key; addValue is ignored in this case.
    Prefs().Delete(ConstClass::CollectWord);
  } else {
    Prefs().SetList(ConstClass::CollectWord, addValue);
  }
}
std::vector<int> GameData::GetCollectWord() { return Prefs().GetIntList(ConstClass::CollectWord); }

int GameData::GetBookSuit(int BookID) { return Prefs().GetInt(Keyed(ConstClass::BookAdsID, BookID), 0); }
// Adds one per call. IsBookSuitOwned compares the count with the book's AdvUnlockNum.
void GameData::SetBookSuit(int BookID) {
  Prefs().SetInt(Keyed(ConstClass::BookAdsID, BookID), GetBookSuit(BookID) + 1);
}

namespace {
// "DiceRewardDayNum" + today's midnight as date text + the kind's name.
std::string DiceRewardKey(DiceAwardType type) {
  DateTime today = LocalNow();
  // The time of day is zeroed so that calls on the same local day build the same key. With the
  // time left in, the count could be split over several keys.
  today.hour = today.minute = today.second = 0;
  std::string name(Name(type));
  // A kind without a name uses its number, so that two unnamed kinds do not share one counter.
  if (name.empty()) name = std::to_string(static_cast<int>(type));
  return ConstClass::DiceRewardDayNum + FormatDateText(today) + name;
}
}  // namespace

int GameData::GetDiceReardSum(DiceAwardType type) { return Prefs().GetInt(DiceRewardKey(type), 0); }
// The value is added to today's count, not stored as the count: with 2 so far, passing 3 stores 5.
void GameData::SetDiceReardSum(DiceAwardType type, int value) {
  Prefs().SetInt(DiceRewardKey(type), GetDiceReardSum(type) + value);
}

int GameData::GetCollectItem(int index) { return Prefs().GetInt(Keyed(ConstClass::CollectData, index), 0); }
void GameData::SetCollectItem(int index, bool isClear) {
  // Both branches of the conditional are ints, so this picks the int overload below and does not
  // call itself. Callers choose the same way: false adds one, but 0 stores zero.
  SetCollectItem(index, isClear ? 0 : GetCollectItem(index) + 1);
}
void GameData::SetCollectItem(int index, int value) { Prefs().SetInt(Keyed(ConstClass::CollectData, index), value); }

int GameData::GetCollectState(int index) { return Prefs().GetInt(Keyed(ConstClass::CollectState, index), 0); }
void GameData::SetCollectState(int index, int state) {
  Prefs().SetInt(Keyed(ConstClass::CollectState, index), state);
}

// The literal 0 selects the overload that stores a number. The flag is cleared through its setter
// because a cached true would otherwise outlive the reset. With maxList at 0 the loop is skipped,
// but the word list and the flag are still cleared.
void GameData::ResetCollectItem(int maxList) {
  for (int index = 0; index < maxList; ++index) {
    SetCollectItem(index, 0);
    SetCollectState(index, 0);
  }
  Prefs().Delete(ConstClass::CollectWord);
  SetIsGetTodayCollect(false);
}

}  // namespace foundation
