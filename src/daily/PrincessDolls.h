#pragma once
// The princesses' dolls: read from the copy in the data folder
// ("TestPrincessData/<name>.data"), or from the file shipped with the game
// when the copy is missing; and a kept princess written as a new saved doll.
#include <optional>
#include <string>

#include "foundation/save/LocalRoleData.h"

namespace daily {

// `baseName` is a plain base name (see PrincessTable.h). Nothing when
// neither file can be read.
std::optional<foundation::LocalRoleData> ReadPrincessDoll(const std::string& baseName,
                                                          const std::string& shippedFolder);

// Writes her as doll file n (DollFile), n one above both BodySaveSum
// and the highest doll file present, with `nickName`; only then raises
// BodySaveSum to n and announces EventType::PrincessKept with n. Nothing
// (and nothing changed) when the file could not be written.
std::optional<int> KeepPrincess(foundation::LocalRoleData doll, const std::string& nickName);

}  // namespace daily
