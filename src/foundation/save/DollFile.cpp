/*
 * Translates between doll numbers and file names, and moves older spellings to the current one.
 * Parse and ParseOlderName share the same two helpers and differ only in how they treat leading
 * zeros; the renaming uses that difference to find the files that need a new name.
 */
#include "foundation/save/DollFile.h"

#include <charconv>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/core/Log.h"

namespace foundation::DollFile {

namespace {

constexpr std::string_view kPrefix = "BodySave_", kSuffix = ".data";

// The text between the prefix and the suffix, or nothing.
std::optional<std::string_view> Digits(std::string_view name) {
  // The "<=" demands at least one character between prefix and suffix, which also keeps the
  // subtraction below from wrapping.
  if (name.size() <= kPrefix.size() + kSuffix.size() || !name.starts_with(kPrefix) || !name.ends_with(kSuffix))
    return std::nullopt;
  return name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
}

std::optional<int> Number(std::string_view digits) {
  int n = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // The end check refuses trailing characters such as "12a", where from_chars stops early without
  // an error. It also accepts a minus sign, hence the test for negative values.
  if (error != std::errc() || end != digits.data() + digits.size() || n < 0) return std::nullopt;
  return n;
}

}  // namespace

std::string Name(int number) { return std::string(kPrefix) + std::to_string(number) + std::string(kSuffix); }

std::string Path(int number) { return std::string(kFolder) + "/" + Name(number); }

std::optional<int> Parse(std::string_view fileName) {
  std::optional<std::string_view> digits = Digits(fileName);
  // "0" passes, while "007" and "00" are left to ParseOlderName.
  if (!digits || (digits->size() > 1 && digits->front() == '0')) return std::nullopt;
  return Number(*digits);
}

std::optional<int> ParseOlderName(std::string_view fileName) {
  std::optional<std::string_view> digits = Digits(fileName);
  return digits ? Number(*digits) : std::nullopt;
}

void RenameOlderNames(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  // A first start has no dolls yet.
  if (!fs::exists(folder, error)) return;
  std::vector<std::pair<std::string, int>> older;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (Parse(name) || !it->is_regular_file(error)) continue;
    if (std::optional<int> number = ParseOlderName(name)) older.emplace_back(name, *number);
  }
  if (error) platform::Log::Error("Dolls: cannot list " + folder + ": " + error.message());
  // Renaming starts only after the listing has ended, so the folder does not change under the
  // iterator. With "BodySave_007.data" and "BodySave_07.data" both present, the first one handled
  // becomes "BodySave_7.data" and the other keeps its name.
  for (const auto& [name, number] : older) {
    const std::string from = folder + "/" + name, to = folder + "/" + Name(number);
    // Checked first: a rename would replace the doll already there.
    if (fs::exists(to, error) || error) {
      platform::Log::Warn("Dolls: " + name + " kept as it is, " + Name(number) + " is another doll");
      continue;
    }
    fs::rename(from, to, error);
    if (error)
      platform::Log::Error("Dolls: cannot rename " + name + " to " + Name(number) + ": " + error.message());
    else
      platform::Log::Info("Dolls: " + name + " renamed to " + Name(number));
  }
}

}  // namespace foundation::DollFile
