/*
 * Appends lines to a log file opened on first use. Rotate closes it, so Append calls Open again
 * before writing.
 */
#include "platform/events/EventFile.h"

#include <filesystem>

#include "platform/core/Log.h"

namespace platform::events {

namespace fs = std::filesystem;

EventFile::EventFile(std::string path, std::uintmax_t limitBytes) : path_(std::move(path)), limit_(limitBytes) {}

EventFile::~EventFile() {
  if (file_) std::fclose(file_);
}

bool EventFile::Open() {
  if (file_) return true;
  std::error_code ec;
  fs::create_directories(fs::path(path_).parent_path(), ec);
  file_ = std::fopen(path_.c_str(), "ab");
  if (!file_) return false;
  const auto size = fs::file_size(path_, ec);
  size_ = ec ? 0 : size;
  return true;
}

void EventFile::Rotate() {
  std::fclose(file_);
  file_ = nullptr;
  std::error_code ec;
  fs::rename(path_, path_ + ".1", ec);
  // If renaming fails, the next Open continues the same file.
  if (ec) Log::Warn("Event log: could not rotate " + path_ + ": " + ec.message());
}

bool EventFile::Append(std::string_view line) {
  // The 1 is the line break: with a limit of 100 and 80 bytes written, 19 more fit and 20 rotate.
  // An empty file never rotates, so a line over the limit still gets written.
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
