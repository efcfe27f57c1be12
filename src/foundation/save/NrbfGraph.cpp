/*
 * Stores parsed objects and looks them up by id, and looks up members by name. Add keeps objects
 * in arrival order and notes each one's position by id. Find goes through that position, and
 * ClassOf, ArrayOf and StringOf build on it, giving null when the value is not a reference or
 * refers to another kind of body.
 */
#include "foundation/save/NrbfGraph.h"

#include <algorithm>

namespace foundation {

int NrbfClass::IndexOf(std::string_view member) const {
  for (std::size_t i = 0; i < layout->members.size(); ++i) {
    if (layout->members[i].name == member) return static_cast<int>(i);
  }
  return -1;
}

// The binary search relies on ascending indices. With items at 0 and 3, At(2) lands on 3, sees the
// mismatch and returns null.
NrbfValue NrbfArray::At(std::int32_t index) const {
  auto it = std::lower_bound(items.begin(), items.end(), index,
                             [](const auto& item, std::int32_t i) { return item.first < i; });
  if (it == items.end() || it->first != index) return {};
  return it->second;
}

// Adding may move the stored objects, so pointers from Find must not be held across it.
void NrbfGraph::Add(NrbfObject object) {
  index_.emplace(object.id, objects_.size());
  objects_.push_back(std::move(object));
}

const NrbfObject* NrbfGraph::Find(std::int32_t id) const {
  auto it = index_.find(id);
  return it == index_.end() ? nullptr : &objects_[it->second];
}

const NrbfClass* NrbfGraph::ClassOf(const NrbfValue& value) const {
  const NrbfRef* ref = std::get_if<NrbfRef>(&value);
  const NrbfObject* object = ref ? Find(ref->id) : nullptr;
  return object ? std::get_if<NrbfClass>(&object->body) : nullptr;
}

const NrbfArray* NrbfGraph::ArrayOf(const NrbfValue& value) const {
  const NrbfRef* ref = std::get_if<NrbfRef>(&value);
  const NrbfObject* object = ref ? Find(ref->id) : nullptr;
  return object ? std::get_if<NrbfArray>(&object->body) : nullptr;
}

const std::string* NrbfGraph::StringOf(const NrbfValue& value) const {
  const NrbfRef* ref = std::get_if<NrbfRef>(&value);
  const NrbfObject* object = ref ? Find(ref->id) : nullptr;
  return object ? std::get_if<std::string>(&object->body) : nullptr;
}

}  // namespace foundation
