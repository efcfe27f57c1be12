/*
 * Appends lines to a log file opened on first use and kept open between calls. Append asks Open
 * for the file, has Rotate rename a full one, then calls Open again, which begins a new file when
 * none is open. size_ follows the bytes written, so the limit needs no look at the disk.
 */
#include "platform/events/EventFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/files/PlantedLinks.h"

namespace platform::events {

namespace fs = std::filesystem;

EventFile::EventFile(std::string path, std::uintmax_t limitBytes) : path_(std::move(path)), limit_(limitBytes) {}

EventFile::~EventFile() {
  if (file_) std::fclose(file_);
}

namespace {

// Opens for appending without following a link at the name, and only a
// regular file (a planted pipe would block the game).
int OpenForAppend(const std::string& path) {
  // O_NONBLOCK makes opening a pipe with no reader fail at once instead of waiting; it is cleared
  // below for a regular file.
  constexpr int kFlags = O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  int fd = ::open(path.c_str(), kFlags, 0644);
  if (fd < 0 && errno == ELOOP && MoveLinkAside(path)) fd = ::open(path.c_str(), kFlags, 0644);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    Log::Error("Event log: " + path + " is not a regular file");
    ::close(fd);
    return -1;
  }
  ::fcntl(fd, F_SETFL, O_WRONLY | O_APPEND);
  return fd;
}

}  // namespace

bool EventFile::Open() {
  if (file_) return true;
  const fs::path folder = fs::path(path_).parent_path();
  std::string error;
  if (!MakeRealFolders(folder.parent_path().string(), folder.filename().string(), error)) {
    if (!failureLogged_) Log::Error("Event log: " + error);
    return false;
  }
  const int fd = OpenForAppend(path_);
  if (fd < 0) return false;
  file_ = ::fdopen(fd, "ab");
  if (!file_) {
    ::close(fd);
    return false;
  }
  struct stat info {};
  // Counts what earlier runs left in the file towards the limit.
  size_ = ::fstat(fd, &info) == 0 ? static_cast<std::uintmax_t>(info.st_size) : 0;
  return true;
}

void EventFile::Rotate() {
  std::fclose(file_);
  file_ = nullptr;
  std::error_code ec;
  // If the rename fails, the next Open goes on with the old file.
  fs::rename(path_, path_ + ".1", ec);
  if (ec) Log::Warn("Event log: could not rotate " + path_ + ": " + ec.message());
}

bool EventFile::Append(std::string_view line) {
  // The 1 is the line break: with a limit of 100 and 90 bytes written, a line of 9 fits and one of
  // 10 rotates. An empty file takes a line of any length.
  if (Open() && size_ > 0 && size_ + line.size() + 1 > limit_) Rotate();
  bool ok = Open() && std::fwrite(line.data(), 1, line.size(), file_) == line.size() &&
            std::fputc('\n', file_) != EOF && std::fflush(file_) == 0;
  if (ok) {
    size_ += line.size() + 1;
    failureLogged_ = false;
  } else if (!failureLogged_) {
    Log::Error("Event log: could not write to " + path_);
    failureLogged_ = true;
  }
  return ok;
}

}  // namespace platform::events
