#pragma once
// The record, type and primitive codes of the MS-NRBF binary object format,
// and the class layout (names and member types) that class records carry.
#include <cstdint>
#include <string>
#include <vector>

namespace foundation {

enum class NrbfRecord : std::uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class NrbfBinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class NrbfPrimitive : std::uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

// The declared type of a member or of array elements. `primitive` is set for
// Primitive and PrimitiveArray; `className` for SystemClass and Class, with
// `libraryId` for Class.
struct NrbfTypeInfo {
  NrbfBinaryType type = NrbfBinaryType::Primitive;
  NrbfPrimitive primitive = NrbfPrimitive::None;
  std::string className;
  std::int32_t libraryId = 0;
};

struct NrbfMemberLayout {
  std::string name;
  NrbfTypeInfo type;
};

// What a class record declares; ClassWithId records reuse an earlier one.
// `libraryId` 0 means a system class (no library record).
struct NrbfClassLayout {
  std::string name;
  std::vector<NrbfMemberLayout> members;
  std::int32_t libraryId = 0;
};

}  // namespace foundation
