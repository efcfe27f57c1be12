#pragma once
// Whole-file reads and crash-safe whole-file writes: a write goes to a
// temporary file in the same folder, is flushed, renamed over the target and
// the folder is flushed, so a crash leaves the old file or the new one.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// False (and logged) when the file could not be written; the old file, if
// any, is then untouched.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);
// The two halves of WriteFileAtomically, apart so a crash between them can be
// tested: the bytes go to TemporaryPathFor(path) and are flushed; the commit
// renames that over path and flushes the folder.
std::string TemporaryPathFor(const std::string& path);
bool WriteTemporaryFile(const std::string& path, std::string_view bytes);
bool CommitTemporaryFile(const std::string& path);
// Whether a read may go through a symbolic link at the path (content may be
// installed as links; a save file never is).
enum class Links { Follow, Refuse };
// Absent when the file is missing or unreadable, a link that is refused,
// or longer than maxBytes (logged).
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path, Links links = Links::Follow,
                                                       std::size_t maxBytes = SIZE_MAX);
std::optional<std::string> ReadTextFile(const std::string& path, std::size_t maxBytes = SIZE_MAX);
// Settings files of the data folder (services.json, house_ads.json, the
// remote configuration's cache) are small; a larger one is refused unread.
constexpr std::size_t kMaxSettingsFileBytes = 256 * 1024;
// Removes the files named "*.data.tmp" directly in folder (the temporaries
// of the save files a crash left behind); links are removed, not followed.
void RemoveStaleTemporaryFiles(const std::string& folder);

}  // namespace platform
