#pragma once
// What the save writer knows of the save files it wrote or read this
// session: each file's identity on disk (device, inode, size, time written)
// and a checksum of its bytes. While a file is still the one remembered, a
// save need not open and read it again to know that it holds a good record,
// or already the very bytes about to be written. Anything else that
// replaces or rewrites the file changes its identity and is read as before.
#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

namespace foundation {

class KnownFiles {
 public:
  static std::uint64_t Checksum(std::span<const std::uint8_t> bytes);

  // The file at `path`, as it is on disk now, holds a good record with
  // this checksum.
  void Remember(const std::string& path, std::uint64_t checksum);
  // The checksum of the good record at `path`, while the file is the one
  // remembered.
  std::optional<std::uint64_t> Known(const std::string& path) const;
  void Forget(const std::string& path) { files_.erase(path); }

 private:
  struct Stamp {
    dev_t device;
    ino_t inode;
    off_t size;
    std::int64_t writtenNs;
    std::uint64_t checksum;
  };
  static std::optional<Stamp> StampOf(const std::string& path);

  std::unordered_map<std::string, Stamp> files_;
};

}  // namespace foundation
