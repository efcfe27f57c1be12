// Feeds arbitrary bytes to the backup reader as a zip file dropped on the
// window, and to the stored-values reader on its own. A file it accepts
// must hold only checked parts: its store must write back to the same values.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "foundation/backup/BackupArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = "/tmp/fuzz-backup-" + std::to_string(getpid()) + ".zip";
  if (FILE* file = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, file);
    std::fclose(file);
  }
  std::string error;
  if (auto contents = foundation::BackupArchive::Read(path, error)) {
    auto again = foundation::BackupArchive::ParseStoreJson(foundation::BackupArchive::StoreJson(contents->store), error);
    if (!again || *again != contents->store) __builtin_trap();
  }
  foundation::BackupArchive::ParseStoreJson(std::string_view(reinterpret_cast<const char*>(data), size), error);
  return 0;
}
