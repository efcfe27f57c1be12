#pragma once
// The one spelling of a doll's save file: "BodyDir/BodySave_<n>.data" under
// the persistent-data folder, n a decimal number from 0 up without a sign or
// leading zeros, so two names never mean one doll. The room, the saves and
// the backups read names through here.
#include <optional>
#include <string>
#include <string_view>

namespace foundation::DollFile {

// The dolls' folder, relative to the persistent-data folder.
inline constexpr std::string_view kFolder = "BodyDir";

// "BodySave_<n>.data".
std::string Name(int number);
// "BodyDir/BodySave_<n>.data", relative to the persistent-data folder.
std::string Path(int number);
// The number of a doll file's name; nothing for any other name, including
// one with leading zeros, a sign or a number beyond int.
std::optional<int> Parse(std::string_view fileName);
// The number earlier builds also read from a name, leading zeros allowed
// ("BodySave_007.data" is doll 7); nothing for names that never loaded.
std::optional<int> ParseOlderName(std::string_view fileName);

// Renames each doll file in `folder` that only earlier builds read to its
// one spelling. A doll whose name is taken already stays as it is, logged:
// neither file is lost.
void RenameOlderNames(const std::string& folder);

}  // namespace foundation::DollFile
