#pragma once
// Reads an MS-NRBF stream (what .NET's BinaryFormatter writes) into an
// NrbfGraph. It is a safe reader of the object-graph subset of the format: it
// refuses unknown or unsupported record types, lengths and counts larger than
// the bytes left, references that never resolve, and classes the caller does
// not allow; it only allocates for bytes it has in hand.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/save/NrbfGraph.h"

namespace foundation {

class NrbfReader {
 public:
  // Decides which class names may appear; null allows every class.
  using ClassFilter = bool (*)(std::string_view className);

  // Reads up to MessageEnd (bytes after it are ignored, as .NET does). On
  // failure returns nullopt and says what was wrong, and where, in `error`.
  static std::optional<NrbfGraph> Read(std::span<const std::uint8_t> bytes, ClassFilter allow, std::string& error);
};

}  // namespace foundation
