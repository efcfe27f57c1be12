#pragma once
// Reads the configuration service's answer, all or nothing:
//   {"code": "200", "data": [{"configKey": "100_natural", "configValue": "1,30,90"}, ...]}
// The JSON reader decodes escapes itself; an answer that is one JSON string
// (the service's JSON written as a text) is read once more. Refused: more
// than 64 KiB, not JSON, no "code", a "code" other than "200", a "data" that
// is not a list of objects with text "configKey" and "configValue", a key
// seen twice, more than 256 entries, a key or value over 1 KiB. Only the
// entries whose key starts with the build version and "_" are kept, each
// value split at ",".
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace services::Tov {

using ConfigMap = std::map<std::string, std::vector<std::string>>;

struct ConfigBody {
  static constexpr std::size_t kMaxBytes = 64u << 10;
  static constexpr std::size_t kMaxEntries = 256;
  static constexpr std::size_t kMaxTextBytes = 1u << 10;

  enum class Fault { None, NotConfig, BadCode, BadData };
  struct Result {
    Fault fault = Fault::None;
    std::string code;    // the "code" as text, when there was one
    std::string reason;  // what was wrong, for the log
    ConfigMap entries;   // empty unless fault is None
  };

  static Result Read(std::string_view body, std::string_view version);
};

}  // namespace services::Tov
