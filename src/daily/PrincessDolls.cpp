/*
 * Loads a princess's doll from disk and saves a chosen one under a new number. Reading tries the
 * data folder first and the shipped folder second. Keeping takes the doll by value, stamps number
 * and name on that copy, writes it and only then updates progress.
 */
#include "daily/PrincessDolls.h"

#include <span>

#include "foundation/events/EventCenter.h"
#include "foundation/progress/GameData.h"
#include "foundation/progress/PlayerProgress.h"
#include "foundation/save/LocalDataManager.h"
#include "foundation/save/SaveRecordCodec.h"
#include "platform/core/Log.h"
#include "platform/files/AtomicFile.h"

namespace daily {

std::optional<foundation::LocalRoleData> ReadPrincessDoll(const std::string& baseName,
                                                          const std::string& shippedFolder) {
  const std::string file = "TestPrincessData/" + baseName + ".data";
  if (auto copied = foundation::LocalDataManager::Instance().ReadData<foundation::LocalRoleData>(file)) return copied;
  const std::string shipped = shippedFolder + "/" + file;
  auto bytes = platform::ReadWholeFile(shipped);
  if (!bytes) {
    platform::Log::Warn("No princess doll " + file + " in the data folder nor at " + shipped);
    return std::nullopt;
  }
  std::string error;
  auto doll =
      foundation::SaveRecordCodec::DecodeRole(std::span<const std::uint8_t>(bytes->data(), bytes->size()), error);
  // The decoder explains a failure through error; a shipped file that cannot be decoded is logged
  // and ends as an empty result, like a missing one.
  if (!doll) platform::Log::Error("Princess doll " + shipped + ": " + error);
  return doll;
}

std::optional<int> KeepPrincess(foundation::LocalRoleData doll, const std::string& nickName) {
  auto& progress = foundation::PlayerProgress::Instance().GameData();
  auto& saves = foundation::LocalDataManager::Instance();
  const auto number = saves.NextDollNumber(progress.BodySaveSum());
  if (!number) {
    platform::Log::Error("No doll number is free; the princess is not kept");
    return std::nullopt;
  }
  const int n = *number;
  doll.SaveNameID = n;
  doll.NickName = nickName;
  // The write comes before the counter and the broadcast, so a failed save leaves BodySaveSum as
  // it was and listeners hear only of a doll that was saved.
  if (!saves.SaveDoll(doll)) return std::nullopt;
  progress.SetBodySaveSum(n);
  foundation::EventCenter::Broadcast(foundation::EventType::PrincessKept, n);
  return n;
}

}  // namespace daily
