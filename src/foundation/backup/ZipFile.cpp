/*
 * Packs byte buffers into a zip and unpacks one again through libzip, reporting failures as text
 * in `error`. Write hands the buffers to libzip, which does the real writing in zip_close. Read
 * works in two passes: the first checks names and declared sizes for the whole file and plans what
 * to load, the second allocates and reads the data. One refused entry therefore refuses the file,
 * and the caller never gets a partial list.
 */
#include "foundation/backup/ZipFile.h"

#include <zip.h>

namespace foundation {

namespace {

// A failed zip_open returns no archive to ask for a message, only a code. The text is copied into
// a string before zip_error_fini releases the details it may belong to.
std::string ZipError(int code) {
  zip_error_t details;
  zip_error_init_with_code(&details, code);
  std::string text = zip_error_strerror(&details);
  zip_error_fini(&details);
  return text;
}

}  // namespace

bool ZipFile::Write(const std::string& path, const std::vector<ZipEntry>& entries, std::string& error) {
  int code = 0;
  zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!zip) {
    error = "cannot create " + path + ": " + ZipError(code);
    return false;
  }
  for (const ZipEntry& entry : entries) {
    // The entries outlive the zip_close below, so libzip may read them in place.
    zip_source_t* source = zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), 0);
    // libzip takes over the source only when zip_file_add succeeds, so on failure it is still ours
    // to free. The message is read before zip_discard, which destroys the archive that holds it.
    if (!source || zip_file_add(zip, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
      error = "cannot add " + entry.name + ": " + zip_strerror(zip);
      if (source) zip_source_free(source);
      zip_discard(zip);
      return false;
    }
  }
  // libzip writes a temporary file and renames it, so a failed write
  // leaves no half file behind.
  if (zip_close(zip) != 0) {
    // A failed zip_close leaves the archive open, so its message can still be read and zip_discard
    // must then free it.
    error = "cannot write " + path + ": " + zip_strerror(zip);
    zip_discard(zip);
    return false;
  }
  return true;
}

std::optional<std::vector<ZipEntry>> ZipFile::Read(const std::string& path, const ZipLimits& limits,
                                                   const NameCheck& check, std::string& error) {
  int code = 0;
  zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!zip) {
    error = "not a readable zip file (" + ZipError(code) + ")";
    return std::nullopt;
  }
  // Frees the archive on every return below. Discarding fits because nothing was changed that
  // would need writing back.
  struct Closer {
    zip_t* zip;
    ~Closer() { zip_discard(zip); }
  } closer{zip};

  const zip_int64_t count = zip_get_num_entries(zip, 0);
  // The sign is tested first, since a negative count would turn into a huge number in the cast.
  if (count < 0 || static_cast<std::uint64_t>(count) > limits.maxEntries) {
    error = "too many entries (" + std::to_string(count) + ")";
    return std::nullopt;
  }
  struct Planned {
    zip_uint64_t index;
    std::string name;
    zip_uint64_t size;
  };
  std::vector<Planned> planned;
  std::uint64_t total = 0;
  for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
    zip_stat_t info;
    zip_stat_init(&info);
    if (zip_stat_index(zip, i, 0, &info) != 0 || !(info.valid & ZIP_STAT_NAME) || !(info.valid & ZIP_STAT_SIZE)) {
      error = "entry " + std::to_string(i) + " cannot be read: " + zip_strerror(zip);
      return std::nullopt;
    }
    const std::string name = info.name;
    if (std::string why = check(name); !why.empty()) {
      error = "entry \"" + name + "\": " + why;
      return std::nullopt;
    }
    // Folder entries are skipped only after the name check, so a refused folder name still refuses
    // the whole file.
    if (!name.empty() && name.back() == '/') continue;
    if (info.size > limits.maxEntryBytes) {
      error = "entry \"" + name + "\" declares " + std::to_string(info.size) + " bytes, more than " +
              std::to_string(limits.maxEntryBytes);
      return std::nullopt;
    }
    // Checked after each addition, so the loop stops at the first entry over the limit: with a
    // total limit of 100, sizes 60 and 50 fail at the second entry with 110.
    total += info.size;
    if (total > limits.maxTotalBytes) {
      error = "the entries declare more than " + std::to_string(limits.maxTotalBytes) + " bytes together";
      return std::nullopt;
    }
    planned.push_back({i, name, info.size});
  }

  std::vector<ZipEntry> entries;
  for (const Planned& p : planned) {
    zip_file_t* file = zip_fopen_index(zip, p.index, 0);
    if (!file) {
      error = "entry \"" + p.name + "\" cannot be opened: " + zip_strerror(zip);
      return std::nullopt;
    }
    ZipEntry entry{p.name, std::vector<std::uint8_t>(p.size)};
    // An empty entry has no buffer to read into, so the read is skipped and counts as 0 bytes.
    const zip_int64_t got = p.size ? zip_fread(file, entry.bytes.data(), p.size) : 0;
    std::uint8_t extra;
    // Reading one byte past the declared end also makes libzip check the CRC.
    const zip_int64_t more = zip_fread(file, &extra, 1);
    // For a declared size of 10, data of 8 bytes gives got 8, and data of 12 gives got 10 but more
    // 1; both are refused. A checksum failure shows up as a negative result.
    const bool exact = got == static_cast<zip_int64_t>(p.size) && more == 0;
    // The text has to be copied before zip_fclose, because zip_file_strerror reads it from the
    // open entry.
    std::string why = exact ? "" : (got < 0 || more < 0 ? zip_file_strerror(file) : "its data does not match its size");
    zip_fclose(file);
    if (!exact) {
      error = "entry \"" + p.name + "\" is damaged: " + why;
      return std::nullopt;
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace foundation
