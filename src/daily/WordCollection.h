#pragma once
// The word collection's rules: seven daily goals, each claimable for one
// letter of the seven-letter word once its target is reached (type 0 once a
// day, type 1 once per target's worth of progress); the seven letters make
// the word, which gives a book suit not yet owned, or gold when none is left.
#include <functional>
#include <optional>
#include <vector>

#include "foundation/tables/CollectTable.h"

namespace daily {

inline constexpr int kLetterCount = 7;
inline constexpr int kWordGold = 300;
// The goal task that counts signing in.
inline constexpr int kSigninGoal = 0;
inline constexpr const char* kLetterSprites[kLetterCount] = {"Q", "U", "I", "L", "L", "E", "T"};

enum class GoalState : int { InProgress = 0, Claimable = 1, Claimed = 2 };

// The uniform draws of the collection: an index in [0, count). Replaceable
// so tests can choose.
using PickIndex = std::function<int(int count)>;
void SetPickIndex(PickIndex pick);
int Pick(int count);

// Today's progress as shown: capped at the target for a once-a-day goal.
int GoalProgress(const foundation::CollectTable& goal);
// The stored state, first moved to claimable when the target is reached.
GoalState RefreshGoal(const foundation::CollectTable& goal);

// The distinct letters held today (indices 0 .. 6, in the order won).
std::vector<int> HeldLetters();

enum class ClaimOutcome { Letter, WordFull, NotClaimable };
struct GoalClaim {
  ClaimOutcome outcome = ClaimOutcome::NotClaimable;
  int letter = -1;  // for Letter
};
// Claims a claimable goal: draws a letter not held yet and stores it with
// the goal's new progress and state. With all seven letters held nothing
// changes (WordFull): the goal stays claimable for after the word is made.
GoalClaim ClaimGoal(const foundation::CollectTable& goal);

struct WordReward {
  int suitId = 0;  // 0: the gold
};
// With all seven letters: gives a random listed book suit not owned yet
// (through the shared grant) or kWordGold gold, marks today's word made and
// clears the letters. Nothing without all seven.
std::optional<WordReward> ComposeWord();

}  // namespace daily
