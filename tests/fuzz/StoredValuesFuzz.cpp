// Feeds arbitrary text to the parsers of the store's typed values: integer
// lists, date texts, the binary date-time of "LastTime" and the local time
// texts. A text that parses must write back to a text that parses the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/core/FormatError.h"
#include "foundation/helpers/TimeUtils.h"
#include "foundation/store/StoredValues.h"
#include "foundation/time/DateTime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  if (auto list = foundation::ParseIntList(text)) {
    std::string joined;
    for (int value : *list) joined += (joined.empty() ? "" : ",") + std::to_string(value);
    if (foundation::ParseIntList(joined) != list) __builtin_trap();
  }
  if (auto date = foundation::ParseDateText(text)) {
    if (foundation::ParseDateText(foundation::FormatDateText(*date)) != date) __builtin_trap();
  }
  if (auto binary = foundation::ParseInt64(text)) {
    if (foundation::ParseInt64(std::to_string(*binary)) != binary) __builtin_trap();
    foundation::BinaryToUtcTicks(*binary);
    foundation::FromBinary(*binary);
  }
  try {
    foundation::TimeUtils::LocalTimeStringToDateTime(text);
    foundation::TimeUtils::LocalTimeStringToDateTimeYMD(text);
  } catch (const foundation::FormatError&) {
  }
  return 0;
}
