/*
 * Remembers a stamp and a checksum for each path, and hands the checksum back only while a fresh
 * stamp of the file still matches. The lookup costs one lstat and never opens the file.
 */
#include "foundation/save/KnownFiles.h"

namespace foundation {

// FNV-1a: the files are a few kilobytes, and nobody forges them against it.
std::uint64_t KnownFiles::Checksum(std::span<const std::uint8_t> bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (std::uint8_t byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
  return hash;
}

std::optional<KnownFiles::Stamp> KnownFiles::StampOf(const std::string& path) {
  struct stat info {};
  // lstat does not follow links, so a symbolic link is not a regular file here and gets no stamp.
  if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return Stamp{info.st_dev, info.st_ino, info.st_size,
               std::int64_t{info.st_mtim.tv_sec} * 1000000000 + info.st_mtim.tv_nsec, 0};
}

void KnownFiles::Remember(const std::string& path, std::uint64_t checksum) {
  auto stamp = StampOf(path);
  if (!stamp) {
    // Without a stamp nothing can be compared later, so an older entry must not stay behind.
    files_.erase(path);
    return;
  }
  stamp->checksum = checksum;
  files_.insert_or_assign(path, *stamp);
}

std::optional<std::uint64_t> KnownFiles::Known(const std::string& path) const {
  const auto found = files_.find(path);
  if (found == files_.end()) return std::nullopt;
  const auto now = StampOf(path);
  const Stamp& was = found->second;
  if (!now || now->device != was.device || now->inode != was.inode || now->size != was.size ||
      now->writtenNs != was.writtenNs)
    return std::nullopt;
  return was.checksum;
}

}  // namespace foundation
