#include "platform/files/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/files/Durability.h"

namespace platform {
namespace {

std::string ParentFolder(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

void LogFailure(const char* what, const std::string& path) {
  Log::Error(std::string("Could not ") + what + " " + path + ": " + std::strerror(errno));
}

bool WriteAll(int fd, std::string_view bytes) {
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

std::string TemporaryPathFor(const std::string& path) { return path + ".tmp"; }

bool WriteTemporaryFile(const std::string& path, std::string_view bytes) {
  const std::string temp = TemporaryPathFor(path);
  // Created afresh, never opened through whatever sits at the name: a
  // leftover of a crash, or a link planted there to aim the write elsewhere,
  // is removed first (unlink removes a link, not what it points at).
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(temp.c_str(), kFlags, 0644);
  if (fd < 0 && errno == EEXIST && ::unlink(temp.c_str()) == 0) fd = ::open(temp.c_str(), kFlags, 0644);
  if (fd < 0) {
    LogFailure("create", temp);
    return false;
  }
  bool ok = WriteAll(fd, bytes);
  if (!ok) LogFailure("write", temp);
  // The data must be on disk before the rename makes it the file, or a power
  // loss could leave a renamed but empty file.
  if (ok && ::fsync(fd) != 0) {
    LogFailure("flush", temp);
    ok = false;
  }
  if (::close(fd) != 0 && ok) {
    LogFailure("close", temp);
    ok = false;
  }
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

bool CommitTemporaryFile(const std::string& path) {
  const std::string temp = TemporaryPathFor(path);
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    LogFailure("replace", path);
    ::unlink(temp.c_str());
    return false;
  }
  // The rename itself lives in the folder's entry list; flush that too. The
  // file is already replaced when this fails, so it is only worth a warning:
  // just a power loss could still bring back the old one.
  const std::string folder = ParentFolder(path);
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0 || ::fsync(dirFd) != 0)
    Log::Warn(std::string("Could not flush folder ") + folder + ": " + std::strerror(errno));
  if (dirFd >= 0) ::close(dirFd);
  KeepDataFolder();
  return true;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
  return WriteTemporaryFile(path, bytes) && CommitTemporaryFile(path);
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path, Links links, std::size_t maxBytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0));
  if (fd < 0) {
    if (errno == ELOOP) Log::Warn("Not reading " + path + ": it is a link");
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && info.st_size > 0) {
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
      Log::Error("Not reading " + path + ": longer than " + std::to_string(maxBytes) + " bytes");
      ::close(fd);
      return std::nullopt;
    }
    bytes.reserve(static_cast<std::size_t>(info.st_size));
  }
  std::uint8_t buffer[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      LogFailure("read", path);
      ::close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    // A file that grows while read, or a device without a size.
    if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
      Log::Error("Not reading " + path + ": longer than " + std::to_string(maxBytes) + " bytes");
      ::close(fd);
      return std::nullopt;
    }
    bytes.insert(bytes.end(), buffer, buffer + got);
  }
  ::close(fd);
  return bytes;
}

std::optional<std::string> ReadTextFile(const std::string& path, std::size_t maxBytes) {
  auto bytes = ReadWholeFile(path, Links::Follow, maxBytes);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

void RemoveStaleTemporaryFiles(const std::string& folder) {
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (!name.ends_with(".data.tmp")) continue;
    std::error_code ignored;
    // symlink_status: a link is looked at, and removed, as itself.
    if (!std::filesystem::is_directory(it->symlink_status(ignored)) && std::filesystem::remove(it->path(), ignored))
      Log::Info("Removed the stale temporary file " + it->path().string());
  }
}

}  // namespace platform
