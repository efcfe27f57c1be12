// Feeds arbitrary bytes as a table text to the reader, once for each of a few
// record classes that together use every field kind (ints, enums, shorts,
// floats, bools, text, int lists, nested records) and both key kinds. Bad
// lines are only logged; the reader must never keep more records than the
// text has record lines.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/tables/DiceMapJsonObject.h"
#include "foundation/tables/DressJsonObject.h"
#include "foundation/tables/GlobalJsonObject.h"
#include "foundation/tables/LanguageJsonObject.h"
#include "foundation/tables/TableManager.h"
#include "foundation/tables/WishSuitTable.h"
#include "platform/bundle/Bundle.h"
#include "platform/core/Log.h"

namespace {

// Read from a tight copy and where it lies, as a bundle's text with spare room.
template <typename K, typename T>
void ReadAs(std::string_view text, const std::string& roomy, std::size_t recordLines) {
  for (bool inPlace : {false, true}) {
    foundation::Table<K, T> table;
    if (inPlace) {
      foundation::TableManager::ReadTable("fuzz", roomy, table, roomy.capacity() - roomy.size());
    } else {
      foundation::TableManager::ReadTable("fuzz", text, table);
    }
    if (table.size() > recordLines) __builtin_trap();
    for (const auto& [key, record] : table) {
      if (table.Find(key) != &record) __builtin_trap();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Every bad line is logged; printing them would only slow the run down.
  platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  // Every line but the first and the last could hold a record.
  std::size_t lines = 1;
  for (char c : text) lines += c == '\n';
  std::size_t recordLines = lines > 2 ? lines - 2 : 0;
  std::string roomy;
  roomy.reserve(text.size() + platform::Bundle::kTextSpare);
  roomy = text;
  ReadAs<int, foundation::DressJsonObject>(text, roomy, recordLines);
  ReadAs<int, foundation::DiceMapJsonObject>(text, roomy, recordLines);
  ReadAs<int, foundation::WishSuitTable>(text, roomy, recordLines);
  ReadAs<int, foundation::LanguageJsonObject>(text, roomy, recordLines);
  ReadAs<std::string, foundation::GlobalJsonObject>(text, roomy, recordLines);
  return 0;
}
