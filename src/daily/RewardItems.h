#pragma once
// The dress items a sign-in day or a task box gives: the ids of a global
// entry ("1day", "task3", …), each a row of the "signin" table. Every id is
// checked before anything is stored, so a bad table never leaves half a
// reward behind.
#include <string_view>
#include <vector>

namespace daily {

// The entry's "#"-separated ids that are rows of "signin", in listed order.
// An unknown or malformed id, or a missing entry, is logged and left out.
std::vector<int> RewardIds(std::string_view globalKey);

// Queues each item (its id and category) for the advert-reward window.
void QueueRewards(const std::vector<int>& ids);

}  // namespace daily
