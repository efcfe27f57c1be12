#pragma once
// Whole-file reads and crash-safe whole-file writes: a write goes to a
// temporary file in the same folder, is flushed, renamed over the target and
// the folder is flushed, so a crash leaves the old file or the new one.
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
// Absent when the file is missing or unreadable.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path);
std::optional<std::string> ReadTextFile(const std::string& path);

}  // namespace platform
