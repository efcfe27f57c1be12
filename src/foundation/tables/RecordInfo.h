#pragma once
// How a record class maps onto the members of a table line: each field's
// member name, its kind and where it lives in the record. Record classes list
// their fields once with RECORD_FIELD, so the member name read from the table
// is always the C++ member's own name.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace foundation {

// Int also covers enumerations with an int representation.
enum class FieldKind { Int, Short, Float, Bool, String, IntList, Record };

struct RecordInfo;

struct FieldInfo {
  std::string_view name;
  FieldKind kind;
  void* (*address)(void* record);
  const RecordInfo& (*nested)();  // Record fields only
};

struct RecordInfo {
  std::span<const FieldInfo> fields;
};

template <typename M>
struct MemberOf;
template <typename C, typename M>
struct MemberOf<M C::*> {
  using type = M;
};

template <typename M>
constexpr FieldKind KindOf() {
  if constexpr (std::is_same_v<M, bool>) {
    return FieldKind::Bool;
  } else if constexpr (std::is_same_v<M, std::int16_t>) {
    return FieldKind::Short;
  } else if constexpr (std::is_same_v<M, float>) {
    return FieldKind::Float;
  } else if constexpr (std::is_same_v<M, std::string>) {
    return FieldKind::String;
  } else if constexpr (std::is_same_v<M, std::vector<int>>) {
    return FieldKind::IntList;
  } else if constexpr (std::is_enum_v<M>) {
    static_assert(std::is_same_v<std::underlying_type_t<M>, std::int32_t>, "enum fields are stored as int");
    return FieldKind::Int;
  } else if constexpr (std::is_class_v<M>) {
    return FieldKind::Record;
  } else {
    static_assert(std::is_same_v<M, std::int32_t>, "unsupported table field type");
    return FieldKind::Int;
  }
}

template <typename R, auto Member>
constexpr FieldInfo MakeField(std::string_view name) {
  using M = typename MemberOf<decltype(Member)>::type;
  constexpr FieldKind kind = KindOf<M>();
  const RecordInfo& (*nested)() = nullptr;
  if constexpr (kind == FieldKind::Record) nested = &M::Info;
  return {name, kind, [](void* record) -> void* { return &(static_cast<R*>(record)->*Member); }, nested};
}

}  // namespace foundation

// One field of record class R, read from the table member of the same name.
#define RECORD_FIELD(R, member) ::foundation::MakeField<R, &R::member>(#member)
