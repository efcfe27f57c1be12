/*
 * Keeps one unfinished doll across a break, split between a data file and a preference that holds
 * its number. Keep writes both, and Take reads and removes them.
 */
#include "dressup/DressDraft.h"

#include <string>

#include "foundation/save/LocalDataManager.h"
#include "foundation/store/PrefsData.h"

namespace dressup {

namespace {
const std::string kDraftFile = std::string(DressDraft::kFile) + "0.data";
}  // namespace

bool DressDraft::Keep(foundation::LocalRoleData doll, int dollNumber) {
  // The zero gives the file the "0.data" ending that Take looks for.
  doll.SaveNameID = 0;
  foundation::PrefsData::Instance().SetInt(kDollKey, dollNumber);
  return foundation::LocalDataManager::Instance().SaveData(doll, kFile);
}

std::optional<DressDraft::Taken> DressDraft::Take() {
  auto& files = foundation::LocalDataManager::Instance();
  std::optional<foundation::LocalRoleData> doll = files.ReadData<foundation::LocalRoleData>(kDraftFile);
  if (!doll) return std::nullopt;
  // Reached only after a successful read; an unreadable draft leaves the file and the number in
  // place.
  files.DeleteData<foundation::LocalRoleData>(kDraftFile);
  auto& prefs = foundation::PrefsData::Instance();
  const int number = prefs.GetInt(kDollKey, 0);
  prefs.Delete(kDollKey);
  return Taken{std::move(*doll), number};
}

}  // namespace dressup
