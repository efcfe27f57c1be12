/*
 * Decides whether a book suit is owned by asking the tables, the stored counters and the advert
 * list in a fixed order, and grants a suit by adding it to that same list. The sign-in, task and
 * wish kinds each settle the answer at once, so the list and the advert count decide only for
 * suits of none of these kinds.
 */
#include "foundation/rewards/BookSuits.h"

#include <algorithm>
#include <string>

#include "foundation/events/EventCenter.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/store/ConstClass.h"
#include "foundation/store/PrefsData.h"
#include "foundation/tables/CommonData.h"
#include "foundation/tables/GlobalParams.h"
#include "platform/core/SaturatingAdd.h"

namespace foundation {

namespace {

// A missing or malformed global entry means no such suit, not an error here.
bool IsGlobalSuit(const char* key, int bookId) { return TryGlobalInt(key) == bookId; }

bool InContainer(const CommonData& data, int bookId) {
  for (const auto& [suitId, suit] : data.SuitTable) {
    const BookJsonObject* container = data.BookTable.Find(suitId);
    // A container with no row in the book table, or of the Room kind, makes none of its suits
    // owned.
    if (!container || container->isSuit == SuitType::Room) continue;
    const auto& ids = suit.group.suitId;
    if (std::find(ids.begin(), ids.end(), bookId) != ids.end()) return true;
  }
  return false;
}

bool InAdvertList(GameData& progress, int bookId) {
  auto list = progress.GetADSDressSuit();
  return std::find(list.begin(), list.end(), bookId) != list.end();
}

}  // namespace

bool IsBookSuitOwned(int bookId) {
  CommonData& data = CommonData::Instance();
  GameData& progress = PlayerProgress::Instance().GameData();
  PrefsData& prefs = PrefsData::Instance();
  if (InContainer(data, bookId)) return true;
  // Day 6 still gives false and day 7 gives true; the advert list is not asked for this suit.
  if (IsGlobalSuit("signsuit", bookId)) return prefs.GetInt(ConstClass::SigninDay, 0) > 6;
  if (IsGlobalSuit("tasksuit", bookId)) return prefs.GetInt(ConstClass::TaskGetSum, 0) > 3;
  if (data.WishSuitTable.Contains(bookId)) {
    return prefs.GetInt(std::string(ConstClass::WishSuitIsUnlock) + std::to_string(bookId), 0) == 1;
  }
  if (InAdvertList(progress, bookId)) return true;
  const BookJsonObject* book = data.BookTable.Find(bookId);
  // With AdvUnlockNum 3, a count of 2 is not enough and 3 is; an id without a book row is not
  // owned.
  return book && progress.GetBookSuit(bookId) >= book->AdvUnlockNum;
}

bool GrantBookSuit(int bookId) {
  GameData& progress = PlayerProgress::Instance().GameData();
  if (InAdvertList(progress, bookId)) return false;
  progress.SetADSDressSuit(bookId);
  progress.SetSuitUnlockNum(platform::SaturatingAdd(progress.SuitUnlockNum(), 1));
  // Sent after both writes, so a listener that reads the progress again finds the new state.
  EventCenter::Broadcast(EventType::RewardsChanged);
  return true;
}

}  // namespace foundation
