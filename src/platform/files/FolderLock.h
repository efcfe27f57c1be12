#pragma once
// One running game per data folder: an advisory lock on a file in the folder,
// held for the lock's lifetime. The system drops it when the process ends,
// so a crash never leaves the folder locked.
#include <memory>
#include <string>

namespace platform {

class FolderLock {
 public:
  // Null when another process (or another lock in this one) holds the
  // folder; a folder that cannot be locked at all is logged and allowed,
  // as a game that cannot start is worse than an unguarded one.
  static std::unique_ptr<FolderLock> Acquire(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  explicit FolderLock(int descriptor) : descriptor_(descriptor) {}
  int descriptor_;
};

}  // namespace platform
