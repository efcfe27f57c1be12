#include "foundation/rewards/NewDressMarks.h"

#include <algorithm>
#include <vector>

#include "foundation/store/PrefsData.h"
#include "platform/core/Log.h"

namespace foundation {

namespace {

std::vector<int> Marked() {
  try {
    return PrefsData::Instance().GetIntList(kNewDressMarkKey);
  } catch (const std::exception& e) {
    platform::Log::Warn(std::string("The new-item marks are damaged and start over: ") + e.what());
    PrefsData::Instance().Delete(kNewDressMarkKey);
    return {};
  }
}

}  // namespace

void MarkDressNew(int id) {
  std::vector<int> marked = Marked();
  if (std::find(marked.begin(), marked.end(), id) == marked.end()) PrefsData::Instance().SetList(kNewDressMarkKey, id);
}

bool IsDressNew(int id) {
  std::vector<int> marked = Marked();
  return std::find(marked.begin(), marked.end(), id) != marked.end();
}

void ClearDressNew(int id) {
  std::vector<int> marked = Marked();
  auto it = std::find(marked.begin(), marked.end(), id);
  if (it == marked.end()) return;
  marked.erase(it);
  PrefsData& prefs = PrefsData::Instance();
  prefs.Delete(kNewDressMarkKey);
  for (int kept : marked) prefs.SetList(kNewDressMarkKey, kept);
}

}  // namespace foundation
