// Feeds arbitrary bytes to the MS-NRBF reader, both as a free walk over any
// classes and as a doll or room file. A file that reads as a record must
// write back to bytes that read as the same record.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "foundation/save/NrbfReader.h"
#include "foundation/save/SaveRecordCodec.h"

namespace {

template <class Decode>
void CheckRewrite(std::span<const std::uint8_t> bytes, Decode decode) {
  std::string error;
  auto record = decode(bytes, error);
  if (!record) return;
  auto written = foundation::SaveRecordCodec::Encode(*record);
  auto reread = decode(written, error);
  if (!reread || foundation::SaveRecordCodec::Encode(*reread) != written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> bytes(data, size);
  std::string error;
  foundation::NrbfReader::Read(bytes, nullptr, error);
  CheckRewrite(bytes, &foundation::SaveRecordCodec::DecodeRole);
  CheckRewrite(bytes, &foundation::SaveRecordCodec::DecodeRoom);
  return 0;
}
