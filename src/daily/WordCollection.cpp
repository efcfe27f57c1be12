/*
 * Turns stored goal progress into letters, and a full set of letters into a suit or gold.
 * ClaimGoal relies on RefreshGoal, which compares GoalProgress with the target, and then draws
 * through Pick among the letters that HeldLetters does not list. ComposeWord uses the same list to
 * check that the set is full. Goals, letters and gold live in the shared GameData; the state kept
 * here is just the pick source and the random engine.
 */
#include "daily/WordCollection.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <random>
#include <string>
#include <string_view>

#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/rewards/BookSuits.h"
#include "foundation/rewards/SigninDays.h"
#include "foundation/tables/CommonData.h"
#include "foundation/tables/GlobalParams.h"
#include "platform/core/Log.h"
#include "platform/core/SaturatingAdd.h"

namespace daily {

using foundation::CommonData;
using foundation::PlayerProgress;

namespace {

PickIndex& PickSource() {
  static PickIndex pick;
  return pick;
}

foundation::GameData& Progress() { return PlayerProgress::Instance().GameData(); }

// The book suits the word can give, in listed order; ids that are not book
// suits are logged and left out.
std::vector<int> WordSuits() {
  const auto& common = CommonData::Instance();
  std::vector<int> suits;
  for (int id : foundation::GlobalIdList("collectiontask")) {
    const auto* book = common.BookTable.Find(id);
    if (!book || book->isSuit != foundation::SuitType::Suit) {
      platform::Log::Error("Word collection: \"collectiontask\" names \"" + std::to_string(id) + "\", not a book suit");
      continue;
    }
    suits.push_back(id);
  }
  return suits;
}

}  // namespace

void SetPickIndex(PickIndex pick) { PickSource() = std::move(pick); }

// A count of 0 also gives 0, which is no valid index, so callers must make sure their list is not
// empty. The answer of a replaced source is clamped: with a count of 3, a 5 becomes 2.
int Pick(int count) {
  if (count <= 1) return 0;
  if (PickSource()) return std::clamp(PickSource()(count), 0, count - 1);
  static std::mt19937 random{std::random_device{}()};
  return std::uniform_int_distribution<int>(0, count - 1)(random);
}

// With a target of 3 and a stored 5, type 0 gives 3 while type 1 gives 5, because its surplus
// counts towards the next claim. A negative stored value reads as 0.
int GoalProgress(const foundation::CollectTable& goal) {
  // Signing in is done once today has no sign-in left open, which a finished
  // calendar never has.
  if (goal.task == kSigninGoal && goal.type == 0) return foundation::IsSigninOpen() ? 0 : goal.param;
  const int progress = std::max(0, Progress().GetCollectItem(goal.task));
  return goal.type == 0 ? std::min(progress, goal.param) : progress;
}

// Only InProgress is moved on here, so a claimed goal stays claimed however far its progress runs.
// A stored number outside 0 .. 2 is treated as InProgress.
GoalState RefreshGoal(const foundation::CollectTable& goal) {
  int state = Progress().GetCollectState(goal.task);
  if (state < 0 || state > int(GoalState::Claimed)) state = int(GoalState::InProgress);
  if (state == int(GoalState::InProgress) && GoalProgress(goal) >= goal.param) {
    state = int(GoalState::Claimable);
    Progress().SetCollectState(goal.task, state);
  }
  return GoalState(state);
}

// Repeats and indices outside 0 .. 6 are dropped, so a size of 7 proves that each letter is
// present. Indices 3 and 4 both show an L but count as two letters.
std::vector<int> HeldLetters() {
  std::vector<int> held;
  try {
    for (int letter : Progress().GetCollectWord())
      if (letter >= 0 && letter < kLetterCount && std::find(held.begin(), held.end(), letter) == held.end())
        held.push_back(letter);
  } catch (const std::exception& e) {
    platform::Log::Error(std::string("Word collection: cannot read the letters: ") + e.what());
  }
  return held;
}

GoalClaim ClaimGoal(const foundation::CollectTable& goal) {
  GoalClaim claim;
  // A target of 0 or less would count as reached at once, and a type 1 claim could never use it
  // up, so it is refused before RefreshGoal can store a state for it.
  if (goal.param <= 0 || RefreshGoal(goal) != GoalState::Claimable) return claim;
  const std::vector<int> held = HeldLetters();
  if (int(held.size()) >= kLetterCount) {
    claim.outcome = ClaimOutcome::WordFull;
    return claim;
  }
  std::vector<int> left;
  for (int letter = 0; letter < kLetterCount; ++letter)
    if (std::find(held.begin(), held.end(), letter) == held.end()) left.push_back(letter);
  // Fewer distinct letters held than there are leaves at least one.
  assert(!left.empty());
  claim.outcome = ClaimOutcome::Letter;
  claim.letter = left[std::size_t(Pick(int(left.size())))];

  auto& progress = Progress();
  if (goal.type == 1) {
    // One claim uses up one target's worth: with a target of 3 and progress 7, 4 is left and the
    // goal stays claimable; the next claim leaves 1 and puts it back in progress.
    const int rest = std::max(0, progress.GetCollectItem(goal.task)) - goal.param;
    progress.SetCollectItem(goal.task, rest);
    progress.SetCollectState(goal.task, int(rest >= goal.param ? GoalState::Claimable : GoalState::InProgress));
  } else {
    progress.SetCollectState(goal.task, int(GoalState::Claimed));
  }
  progress.SetCollectWord(claim.letter, false);
  return claim;
}

std::optional<WordReward> ComposeWord() {
  if (int(HeldLetters().size()) < kLetterCount) return std::nullopt;
  std::vector<int> candidates;
  for (int suit : WordSuits())
    if (!foundation::IsBookSuitOwned(suit)) candidates.push_back(suit);
  WordReward reward;
  auto& progress = Progress();
  if (candidates.empty()) {
    progress.SetWishGold(platform::SaturatingAdd(progress.WishGold(), kWordGold));
  } else {
    reward.suitId = candidates[std::size_t(Pick(int(candidates.size())))];
    foundation::GrantBookSuit(reward.suitId);
  }
  // The letters are cleared after the reward is given, so a grant that throws leaves them held.
  // Clearing them also keeps a second call from paying again.
  progress.SetIsGetTodayCollect(true);
  progress.SetCollectWord(0, true);
  return reward;
}

}  // namespace daily
