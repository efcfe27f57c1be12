/*
 * Builds a serialized object stream by appending records to one output buffer, in the order of the
 * calls. Callers start with Header, define a library before the classes that name it, follow each
 * class or array header with its values, and end with Finish. The writer remembers which class
 * names it has described, so later objects of a class get a short record. It does not check that
 * the values written match the declared layout.
 */
#include "foundation/save/NrbfWriter.h"

#include <bit>
#include <cstring>

namespace foundation {

static_assert(std::endian::native == std::endian::little, "the format is little-endian");

template <class T>
void NrbfWriter::Raw(T value) {
  std::uint8_t bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  out_.insert(out_.end(), bytes, bytes + sizeof(T));
}

// Writes seven bits per byte, lowest first, with the top bit set while more follow: 300 becomes AC
// 02. The cast to a byte drops the higher bits, which the shift then brings down.
void NrbfWriter::LengthPrefixed(std::string_view text) {
  auto length = static_cast<std::uint32_t>(text.size());
  while (length >= 0x80) {
    Byte(static_cast<std::uint8_t>(length | 0x80));
    length >>= 7;
  }
  Byte(static_cast<std::uint8_t>(length));
  out_.insert(out_.end(), text.begin(), text.end());
}

void NrbfWriter::Header(std::int32_t rootId) {
  Record(NrbfRecord::Header);
  Raw<std::int32_t>(rootId);
  Raw<std::int32_t>(-1);  // no remoting headers
  Raw<std::int32_t>(1);   // format version 1.0
  Raw<std::int32_t>(0);
}

void NrbfWriter::Library(std::int32_t id, std::string_view name) {
  Record(NrbfRecord::BinaryLibrary);
  Raw<std::int32_t>(id);
  LengthPrefixed(name);
}

// Must write exactly the extra bytes that the reader's AdditionalInfo takes for the same type.
void NrbfWriter::TypeInfo(const NrbfTypeInfo& info) {
  switch (info.type) {
    case NrbfBinaryType::Primitive:
    case NrbfBinaryType::PrimitiveArray:
      Byte(static_cast<std::uint8_t>(info.primitive));
      break;
    case NrbfBinaryType::SystemClass:
      LengthPrefixed(info.className);
      break;
    case NrbfBinaryType::Class:
      LengthPrefixed(info.className);
      Raw<std::int32_t>(info.libraryId);
      break;
    default:
      break;
  }
}

// The first object of a class carries the full layout; later ones name that first object's id
// instead. The match is by class name alone, so one name must stand for one member list within a
// stream. Member values follow in layout order.
void NrbfWriter::ClassRecord(std::int32_t id, const NrbfClassLayout& layout) {
  auto [it, first] = metadataIds_.emplace(layout.name, id);
  if (!first) {
    Record(NrbfRecord::ClassWithId);
    Raw<std::int32_t>(id);
    Raw<std::int32_t>(it->second);
    return;
  }
  Record(layout.libraryId > 0 ? NrbfRecord::ClassWithMembersAndTypes : NrbfRecord::SystemClassWithMembersAndTypes);
  Raw<std::int32_t>(id);
  LengthPrefixed(layout.name);
  Raw<std::int32_t>(static_cast<std::int32_t>(layout.members.size()));
  for (const auto& member : layout.members) LengthPrefixed(member.name);
  for (const auto& member : layout.members) Byte(static_cast<std::uint8_t>(member.type.type));
  for (const auto& member : layout.members) TypeInfo(member.type);
  if (layout.libraryId > 0) Raw<std::int32_t>(layout.libraryId);
}

// These three write bare values without a record code, as members declared Primitive require.
void NrbfWriter::Int32(std::int32_t value) { Raw(value); }
void NrbfWriter::Single(float value) { Raw(value); }
void NrbfWriter::Boolean(bool value) { Byte(value ? 1 : 0); }

void NrbfWriter::String(std::string_view value) {
  Record(NrbfRecord::BinaryObjectString);
  Raw<std::int32_t>(TakeId());
  LengthPrefixed(value);
}

void NrbfWriter::Reference(std::int32_t id) {
  Record(NrbfRecord::MemberReference);
  Raw<std::int32_t>(id);
}

// Picks the shortest record for the run: 1 has its own code, 2 to 255 fit a byte, and 256 upwards
// take four. Zero or less writes nothing.
void NrbfWriter::Nulls(std::int32_t count) {
  if (count == 1) {
    Record(NrbfRecord::ObjectNull);
  } else if (count > 1 && count < 256) {
    Record(NrbfRecord::ObjectNullMultiple256);
    Byte(static_cast<std::uint8_t>(count));
  } else if (count >= 256) {
    Record(NrbfRecord::ObjectNullMultiple);
    Raw<std::int32_t>(count);
  }
}

void NrbfWriter::Int32Array(std::int32_t id, std::span<const std::int32_t> items) {
  Record(NrbfRecord::ArraySinglePrimitive);
  Raw<std::int32_t>(id);
  Raw<std::int32_t>(static_cast<std::int32_t>(items.size()));
  Byte(static_cast<std::uint8_t>(NrbfPrimitive::Int32));
  for (std::int32_t item : items) Raw(item);
}

// Writes only the array's header; the elements must follow as records, with null runs counting
// towards `length`.
void NrbfWriter::ClassArray(std::int32_t id, std::int32_t length, const NrbfTypeInfo& element) {
  Record(NrbfRecord::BinaryArray);
  Raw<std::int32_t>(id);
  Byte(0);               // single dimension, zero lower bound
  Raw<std::int32_t>(1);  // rank
  Raw<std::int32_t>(length);
  Byte(static_cast<std::uint8_t>(element.type));
  TypeInfo(element);
}

// Moves the buffer out, so this is the last call on a writer.
std::vector<std::uint8_t> NrbfWriter::Finish() {
  Record(NrbfRecord::MessageEnd);
  return std::move(out_);
}

}  // namespace foundation
