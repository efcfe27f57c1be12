#pragma once
// An object graph read from an MS-NRBF stream: every object record (class,
// array, string) by its object id, with members and elements as values that
// refer to other objects by id. The reader guarantees every reference
// resolves, so Find on a value taken from the graph only fails for
// non-references.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "foundation/save/NrbfFormat.h"

namespace foundation {

struct NrbfRef {
  std::int32_t id = 0;
  bool operator==(const NrbfRef&) const = default;
};

// Null (monostate), a primitive, or a reference. Signed integer primitives
// (and TimeSpan, DateTime) are int64, unsigned ones uint64; Char and Decimal
// keep their text.
using NrbfValue = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double, std::string, NrbfRef>;

struct NrbfClass {
  std::shared_ptr<const NrbfClassLayout> layout;
  std::vector<NrbfValue> values;  // in layout member order

  const std::string& Name() const { return layout->name; }
  // The member's index in the layout, or -1.
  int IndexOf(std::string_view member) const;
};

// Arrays keep only their non-null elements, so a run of nulls costs nothing
// however long the stream says it is.
struct NrbfArray {
  NrbfTypeInfo elementType;
  std::vector<std::int32_t> lengths;                      // one per rank
  std::int32_t count = 0;                                 // all elements, the product of lengths
  std::vector<std::pair<std::int32_t, NrbfValue>> items;  // ascending index

  NrbfValue At(std::int32_t index) const;
};

struct NrbfObject {
  std::int32_t id = 0;
  std::variant<NrbfClass, NrbfArray, std::string> body;
};

class NrbfGraph {
 public:
  std::int32_t rootId = 0;
  std::size_t bytesRead = 0;  // up to and including MessageEnd
  std::map<std::int32_t, std::string> libraries;

  void Add(NrbfObject object);
  bool Has(std::int32_t id) const { return index_.count(id) != 0; }
  const NrbfObject* Find(std::int32_t id) const;
  const NrbfObject* Root() const { return Find(rootId); }
  const std::vector<NrbfObject>& Objects() const { return objects_; }

  // The class, array or string a value refers to; null when it is not a
  // reference to one.
  const NrbfClass* ClassOf(const NrbfValue& value) const;
  const NrbfArray* ArrayOf(const NrbfValue& value) const;
  const std::string* StringOf(const NrbfValue& value) const;

 private:
  std::vector<NrbfObject> objects_;
  std::unordered_map<std::int32_t, std::size_t> index_;
};

}  // namespace foundation
