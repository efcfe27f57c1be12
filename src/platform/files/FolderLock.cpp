/*
 * Takes an exclusive flock on game.lock in the folder and ties it to an open descriptor, which the
 * destructor closes to let the folder go.
 */
#include "platform/files/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Log.h"

namespace platform {

std::unique_ptr<FolderLock> FolderLock::Acquire(const std::string& folder) {
  const std::string path = folder + "/game.lock";
  const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (descriptor < 0) {
    Log::Warn("Cannot open the lock file " + path + ": " + std::strerror(errno));
    return std::unique_ptr<FolderLock>(new FolderLock(-1));
  }
  if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return std::unique_ptr<FolderLock>(new FolderLock(descriptor));
  // Saved first, as close may overwrite errno.
  const int error = errno;
  ::close(descriptor);
  // Only this error means another holder; the others give an object with -1, which holds no lock.
  if (error == EWOULDBLOCK) return nullptr;
  Log::Warn("Cannot lock " + path + ": " + std::strerror(error));
  return std::unique_ptr<FolderLock>(new FolderLock(-1));
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace platform
