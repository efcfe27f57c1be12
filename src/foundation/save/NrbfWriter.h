#pragma once
// Emits MS-NRBF records the way .NET's BinaryFormatter does, so the caller only
// has to visit objects in the formatter's order: one id counter serves
// objects, strings and libraries (value types written inline take its
// negative), and a class carries its full metadata only on its first record,
// later ones being ClassWithId records that point back at it.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/save/NrbfFormat.h"

namespace foundation {

class NrbfWriter {
 public:
  // The next id for an object, string or library.
  std::int32_t TakeId() { return nextId_++; }
  // The id of a value type written inline.
  std::int32_t TakeValueTypeId() { return -nextId_++; }

  void Header(std::int32_t rootId);
  void Library(std::int32_t id, std::string_view name);
  // The record that opens object `id` of that class; its member values follow.
  void ClassRecord(std::int32_t id, const NrbfClassLayout& layout);

  void Int32(std::int32_t value);
  void Single(float value);
  void Boolean(bool value);
  // A string member: a BinaryObjectString under the next id.
  void String(std::string_view value);
  void Reference(std::int32_t id);
  // `count` null array elements, as one record (none for 0).
  void Nulls(std::int32_t count);

  void Int32Array(std::int32_t id, std::span<const std::int32_t> items);
  // Opens a one-dimensional array of class elements; the elements follow.
  void ClassArray(std::int32_t id, std::int32_t length, const NrbfTypeInfo& element);

  // Appends MessageEnd and hands over the stream.
  std::vector<std::uint8_t> Finish();

 private:
  void Byte(std::uint8_t value) { out_.push_back(value); }
  void Record(NrbfRecord record) { Byte(static_cast<std::uint8_t>(record)); }
  void LengthPrefixed(std::string_view text);
  void TypeInfo(const NrbfTypeInfo& info);
  template <class T>
  void Raw(T value);

  std::vector<std::uint8_t> out_;
  std::int32_t nextId_ = 1;
  std::unordered_map<std::string, std::int32_t> metadataIds_;  // class name -> first object id
};

}  // namespace foundation
