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

bool WriteFileAtomically(const std::string& path, std::string_view bytes);
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path);
std::optional<std::string> ReadTextFile(const std::string& path);

}  // namespace platform
