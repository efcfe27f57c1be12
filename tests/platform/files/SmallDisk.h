#pragma once
// A small file system of its own (a tmpfs) for one test: it can be filled
// up, or made read-only, so full disks and read-only folders are real and
// hold for root too. Mounting needs the right to mount; without it a test
// skips (see Mounted()).
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/files/ScratchFolder.h"

class SmallDisk {
 public:
  explicit SmallDisk(std::size_t bytes) {
    const std::string options = "size=" + std::to_string(bytes);
    mounted_ = ::mount("tmpfs", folder_.path().c_str(), "tmpfs", 0, options.c_str()) == 0;
    if (!mounted_) why_ = std::strerror(errno);
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(folder_.path().c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool Mounted() const { return mounted_; }
  const std::string& why() const { return why_; }
  const std::string& path() const { return folder_.path(); }
  std::string operator/(const std::string& name) const { return folder_ / name; }

  // Fills the disk with a file "filler" until at most `leave` bytes are free.
  void Fill(std::size_t leave = 0) {
    std::ofstream filler(folder_ / "filler", std::ios::binary | std::ios::app);
    const std::string block(1024, 'f');
    while (Free() > leave && filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
    }
  }
  // Makes room again.
  void Empty() { std::remove((folder_ / "filler").c_str()); }
  std::size_t Free() const {
    struct statvfs info {};
    if (::statvfs(folder_.path().c_str(), &info) != 0) return 0;
    return static_cast<std::size_t>(info.f_bavail) * info.f_frsize;
  }
  bool ReadOnly(bool on) {
    return ::mount(nullptr, folder_.path().c_str(), nullptr, MS_REMOUNT | (on ? MS_RDONLY : 0), nullptr) == 0;
  }

 private:
  ScratchFolder folder_;
  bool mounted_ = false;
  std::string why_;
};

#define SKIP_WITHOUT(disk) \
  if (!(disk).Mounted()) GTEST_SKIP() << "cannot mount a small file system here: " << (disk).why()
