#pragma once
// Builds MS-NRBF byte sequences by hand in tests, field by field as the
// published format lays them out.
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace foundation::test {

class NrbfBytes {
 public:
  NrbfBytes& U8(std::uint8_t value) {
    bytes_.push_back(value);
    return *this;
  }
  NrbfBytes& U8s(std::initializer_list<std::uint8_t> values) {
    bytes_.insert(bytes_.end(), values);
    return *this;
  }
  NrbfBytes& I32(std::int32_t value) { return Raw(value); }
  NrbfBytes& F32(float value) { return Raw(value); }
  // A length-prefixed string (7-bit encoded length).
  NrbfBytes& Str(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    while (length >= 0x80) {
      U8(static_cast<std::uint8_t>(length | 0x80));
      length >>= 7;
    }
    U8(static_cast<std::uint8_t>(length));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
  }
  // SerializationHeaderRecord: root id, header id -1, version 1.0.
  NrbfBytes& Header(std::int32_t rootId = 1) { return U8(0).I32(rootId).I32(-1).I32(1).I32(0); }
  NrbfBytes& Library(std::int32_t id, std::string_view name) { return U8(12).I32(id).Str(name); }
  NrbfBytes& End() { return U8(11); }

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  template <class T>
  NrbfBytes& Raw(T value) {
    std::uint8_t raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    bytes_.insert(bytes_.end(), raw, raw + sizeof(T));
    return *this;
  }

  std::vector<std::uint8_t> bytes_;
};

}  // namespace foundation::test
