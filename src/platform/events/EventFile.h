#pragma once
// One JSON-lines event log: every line is written and flushed at once, so a
// crash loses at most the line being written. When a line would take the
// file past its size limit, the file is renamed to its name + ".1" (over
// any older one) and a new file begun.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace platform::events {

class EventFile {
 public:
  static constexpr std::uintmax_t kDefaultLimit = 1u << 20;

  explicit EventFile(std::string path, std::uintmax_t limitBytes = kDefaultLimit);
  ~EventFile();
  EventFile(const EventFile&) = delete;
  EventFile& operator=(const EventFile&) = delete;

  // `line` has no line break of its own. False (logged once) when it could
  // not be written.
  bool Append(std::string_view line);
  const std::string& path() const { return path_; }

 private:
  bool Open();
  void Rotate();

  std::string path_;
  std::uintmax_t limit_;
  std::FILE* file_ = nullptr;
  std::uintmax_t size_ = 0;
  bool failureLogged_ = false;
};

}  // namespace platform::events
