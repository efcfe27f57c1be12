/*
 * Keeps a stored set of item ids on top of a list that can only be appended to or deleted, so a
 * removal rewrites the list.
 */
#include "foundation/rewards/NewDressMarks.h"

#include <algorithm>
#include <vector>

#include "foundation/store/PrefsData.h"

namespace foundation {

namespace {

// A damaged list reads as empty (the store logs it) and is written anew.
void Store(const std::vector<int>& marked) {
  PrefsData& prefs = PrefsData::Instance();
  // Deleting first is needed because SetList appends. With no ids left, the key simply stays
  // absent.
  prefs.Delete(kNewDressMarkKey);
  for (int id : marked) prefs.SetList(kNewDressMarkKey, id);
}

}  // namespace

void MarkDressNew(int id) {
  std::optional<std::vector<int>> marked = PrefsData::Instance().ReadIntList(kNewDressMarkKey);
  if (!marked) marked.emplace();
  // Keeping ids unique lets ClearDressNew remove a mark by erasing a single entry.
  if (std::find(marked->begin(), marked->end(), id) != marked->end()) return;
  marked->push_back(id);
  Store(*marked);
}

bool IsDressNew(int id) {
  std::vector<int> marked = PrefsData::Instance().GetIntList(kNewDressMarkKey);
  return std::find(marked.begin(), marked.end(), id) != marked.end();
}

void ClearDressNew(int id) {
  std::vector<int> marked = PrefsData::Instance().GetIntList(kNewDressMarkKey);
  auto it = std::find(marked.begin(), marked.end(), id);
  if (it == marked.end()) return;
  marked.erase(it);
  Store(marked);
}

}  // namespace foundation
