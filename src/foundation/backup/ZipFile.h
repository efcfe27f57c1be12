#pragma once
// Whole zip files in and out, for backups. Reading is for files from
// outside: the entry count, each entry's declared size and their sum are
// checked against limits before anything is allocated, every name is
// shown to a check first, and an entry whose data is longer or shorter
// than it declares (or fails its checksum) is refused.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

struct ZipEntry {
  std::string name;
  std::vector<std::uint8_t> bytes;
};

struct ZipLimits {
  std::size_t maxEntries = 0;
  std::uint64_t maxEntryBytes = 0;
  std::uint64_t maxTotalBytes = 0;
};

class ZipFile {
 public:
  // Empty when the name is fine, else why it is refused.
  using NameCheck = std::function<std::string(std::string_view name)>;

  // Writes a new zip at `path` (replacing one there); false with `error`.
  static bool Write(const std::string& path, const std::vector<ZipEntry>& entries, std::string& error);
  // Every entry except folder entries ("room/"), in the file's order;
  // nothing with `error` set when the file or one entry is refused.
  static std::optional<std::vector<ZipEntry>> Read(const std::string& path, const ZipLimits& limits,
                                                   const NameCheck& check, std::string& error);
};

}  // namespace foundation
