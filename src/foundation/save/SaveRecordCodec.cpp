/*
 * Maps role and room records to BinaryFormatter object graphs and back. Encoding is positional: a
 * layout function declares the members, then the encoder writes their values in that same order,
 * taking ids as it meets objects. Decoding goes by name: DecodeRoot reads the graph and checks the
 * root's class, and Members fetches each value and checks it. A mismatch found on the way throws
 * Damaged, which DecodeRoot turns into an error text and an empty result.
 */
#include "foundation/save/SaveRecordCodec.h"

#include "foundation/save/NrbfReader.h"
#include "foundation/save/NrbfWriter.h"

namespace foundation {

namespace {

constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";
constexpr std::string_view kIntListName =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";

// Matches a list by its element class and ignores the assembly details after it. With the prefix
// removed, "System.Int32, mscorlib, ...]]" matches the element "System.Int32". The ", " must
// follow at once, so a longer class name that merely begins with `element` does not match.
bool IsListOf(std::string_view className, std::string_view element) {
  if (!className.starts_with(kListPrefix)) return false;
  className.remove_prefix(kListPrefix.size());
  return className.starts_with(element) && className.substr(element.size()).starts_with(", ") &&
         className.ends_with("]]");
}

// The helpers from here on build one member's declaration. The trailing number is the library id,
// which only a Class member carries; primitives, strings and system classes use 0.
NrbfMemberLayout Primitive(std::string name, NrbfPrimitive type) {
  return {std::move(name), {NrbfBinaryType::Primitive, type, {}, 0}};
}
NrbfMemberLayout StringMember(std::string name) { return {std::move(name), {NrbfBinaryType::String, {}, {}, 0}}; }
NrbfMemberLayout SystemClassMember(std::string name, std::string className) {
  return {std::move(name), {NrbfBinaryType::SystemClass, {}, std::move(className), 0}};
}
NrbfMemberLayout ClassMember(std::string name, std::string className, std::int32_t library) {
  return {std::move(name), {NrbfBinaryType::Class, {}, std::move(className), library}};
}

// Built from the same prefix and library name that reading relies on, so a list written under this
// name passes IsItemList.
std::string ItemListName() {
  return std::string(kListPrefix) + "LocalRoomDataItem, " + std::string(SaveRecordCodec::kLibraryName) + "]]";
}

// Members in the order .NET lists them: the class's own fields, then the
// inherited SaveNameID.
NrbfClassLayout RoleLayout(std::int32_t library) {
  // The order here is a contract with Encode: values in the stream carry no names, so moving a
  // member here without moving its write would put values under the wrong names.
  return {"LocalRoleData",
          {Primitive("BodyColor", NrbfPrimitive::Int32), StringMember("HairColor"), StringMember("NickName"),
           SystemClassMember("roleData", std::string(kIntListName)), Primitive("SaveNameID", NrbfPrimitive::Int32)},
          library};
}
NrbfClassLayout RoomLayout(std::int32_t library) {
  return {"LocalRoomData",
          {Primitive("BGID", NrbfPrimitive::Int32), SystemClassMember("localRoomDataItems", ItemListName()),
           Primitive("SaveNameID", NrbfPrimitive::Int32)},
          library};
}
NrbfClassLayout ItemLayout(std::int32_t library) {
  // `type` is declared as a class rather than an Int32, because the formatter treats an enum as an
  // object of its own. Its number sits one level down, in MoveTypeLayout's value__.
  return {"LocalRoomDataItem",
          {Primitive("posX", NrbfPrimitive::Single), Primitive("posY", NrbfPrimitive::Single),
           ClassMember("type", "RoomMoveType", library), Primitive("ID", NrbfPrimitive::Int32), StringMember("Text"),
           Primitive("scale", NrbfPrimitive::Single), Primitive("isTurn", NrbfPrimitive::Boolean),
           Primitive("SaveNameID", NrbfPrimitive::Int32)},
          library};
}
NrbfClassLayout MoveTypeLayout(std::int32_t library) {
  // value__ is the name .NET gives the field that holds an enum's number.
  return {"RoomMoveType", {Primitive("value__", NrbfPrimitive::Int32)}, library};
}
NrbfClassLayout IntListLayout() {
  // A system class, hence library 0. Its backing array is declared as a primitive array, so the
  // elements are stored as bare numbers.
  return {std::string(kIntListName),
          {{"_items", {NrbfBinaryType::PrimitiveArray, NrbfPrimitive::Int32, {}, 0}},
           Primitive("_size", NrbfPrimitive::Int32),
           Primitive("_version", NrbfPrimitive::Int32)},
          0};
}
NrbfClassLayout ItemListLayout(std::int32_t library) {
  // The list itself is a system class with library 0, but its array holds a class from the save
  // library, so only `_items` needs the library id.
  return {ItemListName(),
          {ClassMember("_items", "LocalRoomDataItem[]", library), Primitive("_size", NrbfPrimitive::Int32),
           Primitive("_version", NrbfPrimitive::Int32)},
          0};
}

// The length of a List<T>'s backing array after `size` single adds: empty,
// then 4, doubling whenever it is full.
std::int32_t ListCapacity(std::size_t size) {
  // An empty list has an empty array rather than one of 4, so 0 must be handled before the
  // doubling starts.
  if (size == 0) return 0;
  // For example, sizes 1 to 4 give 4, 5 gives 8 and 9 gives 16.
  std::size_t capacity = 4;
  while (capacity < size) capacity *= 2;
  return static_cast<std::int32_t>(capacity);
}

// Writes the header and the library and returns the library id; the root
// object takes id 1, so the library takes 2, as with .NET.
std::int32_t Begin(NrbfWriter& writer, std::int32_t& rootId) {
  // The root's id is taken before anything is written because the header has to name it. Swapping
  // the two TakeId calls would swap the ids 1 and 2.
  rootId = writer.TakeId();
  writer.Header(rootId);
  std::int32_t library = writer.TakeId();
  writer.Library(library, SaveRecordCodec::kLibraryName);
  return library;
}

// Thrown by the decoding helpers and caught in DecodeRoot, so it does not leave the decoder.
// `what` becomes the caller's error text.
struct Damaged {
  std::string what;
};

// Members of one class object, each checked for its declared type.
class Members {
 public:
  // Keeps references only, so the graph and the object must outlive it.
  Members(const NrbfGraph& graph, const NrbfClass& object) : graph_(graph), object_(object) {}

  // Looks the member up by name, so the order of members in the stream does not matter and members
  // nobody asks for are left unread.
  const NrbfValue& Get(std::string_view name) const {
    int index = object_.IndexOf(name);
    if (index < 0) throw Damaged{object_.Name() + " has no member " + std::string(name)};
    return object_.values[index];
  }
  // Compares the type the class metadata declares, not what the value happens to hold; As and
  // String check the held value afterwards. Get runs first, so the index used for the declaration
  // is known to exist.
  const NrbfValue& Typed(std::string_view name, NrbfBinaryType type, NrbfPrimitive primitive) const {
    const NrbfValue& value = Get(name);
    const NrbfTypeInfo& declared = object_.layout->members[object_.IndexOf(name)].type;
    if (declared.type != type || declared.primitive != primitive) {
      throw Damaged{object_.Name() + "." + std::string(name) + " has an unexpected type"};
    }
    return value;
  }
  template <class T>
  T As(std::string_view name, NrbfPrimitive primitive) const {
    // get_if gives null when the value holds another alternative than T, so a declaration and a
    // value that disagree end as Damaged instead of a bad read.
    const auto* value = std::get_if<T>(&Typed(name, NrbfBinaryType::Primitive, primitive));
    if (!value) throw Damaged{object_.Name() + "." + std::string(name) + " holds no value"};
    return *value;
  }
  // The graph holds an Int32 as a 64-bit integer, so it is fetched as int64 and narrowed once its
  // declared type has been confirmed as Int32.
  int Int32(std::string_view name) const { return static_cast<int>(As<std::int64_t>(name, NrbfPrimitive::Int32)); }
  float Single(std::string_view name) const { return As<float>(name, NrbfPrimitive::Single); }
  bool Boolean(std::string_view name) const { return As<bool>(name, NrbfPrimitive::Boolean); }
  // .NET writes a null string as ObjectNull; the records keep it as "".
  std::string String(std::string_view name) const {
    const NrbfValue& value = Typed(name, NrbfBinaryType::String, NrbfPrimitive::None);
    if (std::holds_alternative<std::monostate>(value)) return {};
    const std::string* text = graph_.StringOf(value);
    if (!text) throw Damaged{object_.Name() + "." + std::string(name) + " is not a string"};
    return *text;
  }
  // The object a member refers to; null for a null member.
  const NrbfClass* Object(std::string_view name, bool (*isClass)(std::string_view)) const {
    // Uses Get rather than Typed: what counts is the class name of the object reached, which
    // `isClass` tests. Null is handed back as null, leaving each caller to decide whether that is
    // allowed.
    const NrbfValue& value = Get(name);
    if (std::holds_alternative<std::monostate>(value)) return nullptr;
    const NrbfClass* object = graph_.ClassOf(value);
    if (!object || !isClass(object->Name()))
      throw Damaged{object_.Name() + "." + std::string(name) + " is not the expected object"};
    return object;
  }

 private:
  const NrbfGraph& graph_;
  const NrbfClass& object_;
};

bool IsIntList(std::string_view name) { return IsListOf(name, "System.Int32"); }
bool IsItemList(std::string_view name) { return IsListOf(name, "LocalRoomDataItem"); }
bool IsItem(std::string_view name) { return name == "LocalRoomDataItem"; }
bool IsMoveType(std::string_view name) { return name == "RoomMoveType"; }

// A generic list's backing array and the number of elements in use.
const NrbfArray& ListItems(const NrbfGraph& graph, const NrbfClass& list, std::int32_t& size) {
  // The array is usually longer than the list, so callers must loop to `size` and not to the
  // array's length. Three items in an array of 4 give size 3, and the spare slot is ignored. A
  // size below 0 or beyond the array is refused here, which keeps those loops inside it.
  Members members(graph, list);
  const NrbfArray* items = graph.ArrayOf(members.Get("_items"));
  if (!items || items->lengths.size() != 1) throw Damaged{"list without an item array"};
  size = members.Int32("_size");
  if (size < 0 || size > items->count) throw Damaged{"list size " + std::to_string(size) + " out of range"};
  return *items;
}

// A null list gives an empty vector. The element type is checked once for the whole array, then
// each element is checked for holding a number.
std::vector<int> IntList(const NrbfGraph& graph, const NrbfClass* list) {
  std::vector<int> values;
  if (!list) return values;
  std::int32_t size = 0;
  const NrbfArray& items = ListItems(graph, *list, size);
  if (items.elementType.type != NrbfBinaryType::Primitive || items.elementType.primitive != NrbfPrimitive::Int32) {
    throw Damaged{"int list with other elements"};
  }
  for (std::int32_t i = 0; i < size; ++i) {
    NrbfValue value = items.At(i);
    const auto* number = std::get_if<std::int64_t>(&value);
    if (!number) throw Damaged{"int list element " + std::to_string(i) + " missing"};
    values.push_back(static_cast<int>(*number));
  }
  return values;
}

LocalRoomDataItem Item(const NrbfGraph& graph, const NrbfClass& object) {
  Members members(graph, object);
  LocalRoomDataItem item;
  item.posX = members.Single("posX");
  item.posY = members.Single("posY");
  const NrbfClass* type = members.Object("type", IsMoveType);
  // An enum is a value type and cannot be null in .NET, so a null here means damage, unlike a null
  // string or list.
  if (!type) throw Damaged{"room item without a type"};
  item.type = static_cast<RoomMoveType>(Members(graph, *type).Int32("value__"));
  item.ID = members.Int32("ID");
  item.Text = members.String("Text");
  item.scale = members.Single("scale");
  item.isTurn = members.Boolean("isTurn");
  item.SaveNameID = members.Int32("SaveNameID");
  return item;
}

// Reads the graph and hands back its root if it is an object of `className`.
template <class Decode>
auto DecodeRoot(std::span<const std::uint8_t> bytes, std::string_view className, std::string& error, Decode decode)
    -> std::optional<decltype(decode(std::declval<const NrbfGraph&>(), std::declval<const NrbfClass&>()))> {
  // IsSaveClass is the reader's filter for class names. On failure the reader's own text stays in
  // `error`.
  auto graph = NrbfReader::Read(bytes, &SaveRecordCodec::IsSaveClass, error);
  if (!graph) return std::nullopt;
  // The root record need not be a class object, so the body is tested before its name is used.
  // This also refuses a room file handed to DecodeRole.
  const NrbfClass* root = std::get_if<NrbfClass>(&graph->Root()->body);
  if (!root || root->Name() != className) {
    error = "holds " + (root ? root->Name() : std::string("no class object")) + ", not " + std::string(className);
    return std::nullopt;
  }
  // `decode` must run inside this block, since its helpers report damage by throwing. Only Damaged
  // is caught; other exceptions pass through.
  try {
    return decode(*graph, *root);
  } catch (const Damaged& damaged) {
    error = damaged.what;
    return std::nullopt;
  }
}

}  // namespace

// Decides which classes may appear anywhere in a graph, not which may be the root; DecodeRoot
// narrows that. A new class added to a record must be named here too, or its files will no longer
// read back.
bool SaveRecordCodec::IsSaveClass(std::string_view className) {
  return className == "LocalData" || className == "LocalRoleData" || className == "LocalRoomData" ||
         IsItem(className) || IsMoveType(className) || IsIntList(className) || IsItemList(className);
}

// The formatter writes the root, then each referenced object in the order it
// was first met: the list, its array, then (for the room) the items.
std::vector<std::uint8_t> SaveRecordCodec::Encode(const LocalRoleData& role) {
  // Ids come out in writing order, and String takes one as well: root 1, library 2, HairColor 3,
  // NickName 4, list 5, array 6. Taking the list's id earlier would change the numbering.
  NrbfWriter writer;
  std::int32_t root = 0;
  std::int32_t library = Begin(writer, root);
  writer.ClassRecord(root, RoleLayout(library));
  writer.Int32(role.BodyColor);
  writer.String(role.HairColor);
  writer.String(role.NickName);
  std::int32_t list = writer.TakeId();
  writer.Reference(list);
  writer.Int32(role.SaveNameID);

  auto size = static_cast<std::int32_t>(role.roleData.size());
  writer.ClassRecord(list, IntListLayout());
  std::int32_t array = writer.TakeId();
  writer.Reference(array);
  writer.Int32(size);
  writer.Int32(size);  // _version: one change per add

  std::vector<std::int32_t> items(role.roleData.begin(), role.roleData.end());
  // Pads with zeros up to the capacity while `_size` keeps the true count. Five entries are
  // written as 8 numbers, the last three of them 0.
  items.resize(ListCapacity(items.size()), 0);
  writer.Int32Array(array, items);
  return writer.Finish();
}

// With two items the ids are root 1, library 2, list 3, array 4 and items 5 and 6. The first
// item's type then takes -7 and its Text 8, the second's -9 and 10.
std::vector<std::uint8_t> SaveRecordCodec::Encode(const LocalRoomData& room) {
  NrbfWriter writer;
  std::int32_t root = 0;
  std::int32_t library = Begin(writer, root);
  writer.ClassRecord(root, RoomLayout(library));
  writer.Int32(room.BGID);
  std::int32_t list = writer.TakeId();
  writer.Reference(list);
  writer.Int32(room.SaveNameID);

  auto size = static_cast<std::int32_t>(room.localRoomDataItems.size());
  writer.ClassRecord(list, ItemListLayout(library));
  std::int32_t array = writer.TakeId();
  writer.Reference(array);
  writer.Int32(size);
  // This is `_version`, written equal to the size as for the role's list.
  writer.Int32(size);

  std::int32_t capacity = ListCapacity(room.localRoomDataItems.size());
  writer.ClassArray(array, capacity, {NrbfBinaryType::Class, {}, "LocalRoomDataItem", library});
  std::vector<std::int32_t> itemIds;
  // The array holds only references, so every item id is taken before the first item is written.
  // Taking them in the later loop would mix them with the ids of types and texts.
  for (std::int32_t i = 0; i < size; ++i) {
    itemIds.push_back(writer.TakeId());
    writer.Reference(itemIds.back());
  }
  // Fills the unused slots so that the array has exactly the length announced: 5 items in a
  // capacity of 8 need 3 nulls, and 4 items need none.
  writer.Nulls(capacity - size);

  const NrbfClassLayout itemLayout = ItemLayout(library);
  const NrbfClassLayout moveTypeLayout = MoveTypeLayout(library);
  for (std::int32_t i = 0; i < size; ++i) {
    const LocalRoomDataItem& item = room.localRoomDataItems[i];
    // Must use the id already referenced from the array. The writes below follow ItemLayout member
    // by member.
    writer.ClassRecord(itemIds[i], itemLayout);
    writer.Single(item.posX);
    writer.Single(item.posY);
    writer.ClassRecord(writer.TakeValueTypeId(), moveTypeLayout);  // an enum is a value type, written inline
    writer.Int32(static_cast<std::int32_t>(item.type));
    writer.Int32(item.ID);
    writer.String(item.Text);
    writer.Single(item.scale);
    writer.Boolean(item.isTurn);
    writer.Int32(item.SaveNameID);
  }
  return writer.Finish();
}

std::optional<LocalRoleData> SaveRecordCodec::DecodeRole(std::span<const std::uint8_t> bytes, std::string& error) {
  // The lambda may throw at any member; the half-filled role is then dropped and the caller gets
  // only the error.
  return DecodeRoot(bytes, "LocalRoleData", error, [](const NrbfGraph& graph, const NrbfClass& root) {
    Members members(graph, root);
    LocalRoleData role;
    role.BodyColor = members.Int32("BodyColor");
    role.HairColor = members.String("HairColor");
    role.NickName = members.String("NickName");
    role.roleData = IntList(graph, members.Object("roleData", IsIntList));  // a null list reads as empty
    role.SaveNameID = members.Int32("SaveNameID");
    return role;
  });
}

std::optional<LocalRoomData> SaveRecordCodec::DecodeRoom(std::span<const std::uint8_t> bytes, std::string& error) {
  return DecodeRoot(bytes, "LocalRoomData", error, [](const NrbfGraph& graph, const NrbfClass& root) {
    Members members(graph, root);
    LocalRoomData room;
    room.BGID = members.Int32("BGID");
    room.SaveNameID = members.Int32("SaveNameID");
    // A null list leaves the room without items, while a list of another class throws.
    if (const NrbfClass* list = members.Object("localRoomDataItems", IsItemList)) {
      std::int32_t size = 0;
      const NrbfArray& items = ListItems(graph, *list, size);
      for (std::int32_t i = 0; i < size; ++i) {
        const NrbfClass* item = graph.ClassOf(items.At(i));
        // Every slot below `size` must hold an item. Nulls are expected only in the spare
        // capacity, which this loop does not reach.
        if (!item || !IsItem(item->Name())) throw Damaged{"room item " + std::to_string(i) + " missing"};
        room.localRoomDataItems.push_back(Item(graph, *item));
      }
    }
    return room;
  });
}

}  // namespace foundation
