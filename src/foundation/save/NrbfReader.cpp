/*
 * Turns a byte stream into an object graph in one forward pass. Read builds a Parser for the call;
 * its Run checks the header, then takes top-level records until MessageEnd. ObjectRecord and
 * RecordValue call each other to follow objects written inside other objects, and each finished
 * object goes into the graph under its id. References are gathered on the way and checked once at
 * the end. Every read moves the shared position pos_ after a bounds check, and any refusal is
 * thrown as a Refusal, which Read turns into its error text.
 */
#include "foundation/save/NrbfReader.h"

#include <bit>
#include <cstring>
#include <limits>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace foundation {

namespace {

static_assert(std::endian::native == std::endian::little, "the format is little-endian");

// Deeper nesting of inline objects than any real graph needs would only
// exhaust the stack.
constexpr int kMaxDepth = 64;
// .NET's own limit on array ranks.
constexpr std::int32_t kMaxRank = 32;

// Thrown by Fail from any depth of the parse and caught in Read, so the methods between need no
// error returns.
struct Refusal {
  std::string what;
};

// Good for one Run: the position, ids and layouts build up during the parse, and the graph is
// moved out at the end.
class Parser {
 public:
  Parser(std::span<const std::uint8_t> bytes, NrbfReader::ClassFilter allow) : bytes_(bytes), allow_(allow) {}

  NrbfGraph Run() {
    // Testing Left first gives an empty input the header message instead of a truncation message.
    if (Left() == 0 || U8() != static_cast<std::uint8_t>(NrbfRecord::Header)) Fail("not a serialization header");
    graph_.rootId = I32();
    I32();  // header id: the game's files carry no remoting headers
    std::int32_t major = I32();
    std::int32_t minor = I32();
    if (major != 1 || minor != 0) Fail("unsupported format version");
    for (;;) {
      // A stream that stops before MessageEnd fails here, because U8 needs one more byte.
      auto record = static_cast<NrbfRecord>(U8());
      if (record == NrbfRecord::MessageEnd) break;
      if (record == NrbfRecord::BinaryLibrary) {
        Library();
      } else if (IsObjectRecord(record)) {
        ObjectRecord(record);
      } else {
        Unexpected(record);
      }
    }
    graph_.bytesRead = pos_;
    // This waits for the end because a reference may point forward to an object defined later in
    // the stream.
    for (std::int32_t id : references_) {
      if (!graph_.Has(id)) Fail("reference to object " + std::to_string(id) + " that the stream never defines");
    }
    if (!graph_.Root()) Fail("root object " + std::to_string(graph_.rootId) + " missing");
    return std::move(graph_);
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw Refusal{what + " (at byte " + std::to_string(pos_) + ")"};
  }
  [[noreturn]] void Unexpected(NrbfRecord record) const {
    Fail("record type " + std::to_string(static_cast<int>(record)) + " not supported here");
  }

  std::size_t Left() const { return bytes_.size() - pos_; }
  // Comparing with the bytes left, rather than adding to pos_, means a huge count cannot wrap
  // round and pass. Callers also use it before allocating.
  void Need(std::uint64_t count) const {
    if (count > Left())
      Fail("truncated: " + std::to_string(count) + " bytes needed, " + std::to_string(Left()) + " left");
  }

  template <class T>
  T Raw() {
    Need(sizeof(T));
    T value;
    // Values sit at any offset in the stream, so they are copied out rather than read through a
    // possibly misaligned pointer.
    std::memcpy(&value, bytes_.data() + pos_, sizeof(T));
    pos_ += sizeof(T);
    return value;
  }
  std::uint8_t U8() { return Raw<std::uint8_t>(); }
  std::int32_t I32() { return Raw<std::int32_t>(); }
  // Counts are signed in the stream. Refusing negatives here lets callers convert the result to an
  // unsigned size without it turning huge.
  std::int32_t Count(const char* what) {
    std::int32_t count = I32();
    if (count < 0) Fail(std::string("negative ") + what);
    return count;
  }

  // A length-prefixed string: a 7-bit encoded length of at most 5 bytes.
  std::string String() {
    // Seven bits per byte, lowest group first, with the top bit meaning that more follow. The
    // bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300.
    std::uint64_t length = 0;
    for (int i = 0;; ++i) {
      if (i == 5) Fail("string length longer than 5 bytes");
      std::uint8_t byte = U8();
      length |= static_cast<std::uint64_t>(byte & 0x7F) << (7 * i);
      if ((byte & 0x80) == 0) break;
    }
    // Five groups can hold 35 bits, more than a 32-bit length, hence the 64-bit sum and this range
    // check.
    if (length > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
      Fail("string length out of range");
    Need(length);
    std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return text;
  }

  // One UTF-8 encoded character.
  std::string Char() {
    std::uint8_t lead = U8();
    // The top bits of the lead byte give the length: 0xC3 >> 5 is 6, so two bytes. A continuation
    // byte such as 0x80 matches no pattern and gives 0, which is refused.
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    if (length == 0) Fail("invalid UTF-8 character");
    Need(length - 1);
    std::string text(1, static_cast<char>(lead));
    for (std::size_t i = 1; i < length; ++i) {
      std::uint8_t next = U8();
      if ((next & 0xC0) != 0x80) Fail("invalid UTF-8 character");
      text += static_cast<char>(next);
    }
    return text;
  }

  // Codes 0 and 4 name no readable primitive. Refusing them while the type is being read keeps
  // them out of layouts and array element types.
  NrbfPrimitive PrimitiveCode(std::uint8_t code) const {
    if (code == 0 || code == 4 || code > static_cast<std::uint8_t>(NrbfPrimitive::UInt64)) {
      Fail("primitive type " + std::to_string(code) + " not supported");
    }
    return static_cast<NrbfPrimitive>(code);
  }

  // The fewest bytes one value can take, used to test an array's count before reserving room. Char
  // and Decimal vary in length, so they count as 1, like the one-byte types.
  static std::size_t MinimumSize(NrbfPrimitive type) {
    switch (type) {
      case NrbfPrimitive::Int16:
      case NrbfPrimitive::UInt16:
        return 2;
      case NrbfPrimitive::Int32:
      case NrbfPrimitive::UInt32:
      case NrbfPrimitive::Single:
        return 4;
      case NrbfPrimitive::Double:
      case NrbfPrimitive::Int64:
      case NrbfPrimitive::UInt64:
      case NrbfPrimitive::TimeSpan:
      case NrbfPrimitive::DateTime:
        return 8;
      default:
        return 1;
    }
  }

  // Narrow integers widen according to their own sign: the byte 0xFF becomes -1 as SByte but 255
  // as Byte.
  NrbfValue Primitive(NrbfPrimitive type) {
    switch (type) {
      case NrbfPrimitive::Boolean:
        return U8() != 0;
      case NrbfPrimitive::Byte:
        return std::uint64_t{U8()};
      case NrbfPrimitive::Char:
        return Char();
      case NrbfPrimitive::Decimal:
        return String();
      case NrbfPrimitive::Double:
        return Raw<double>();
      case NrbfPrimitive::Int16:
        return std::int64_t{Raw<std::int16_t>()};
      case NrbfPrimitive::Int32:
        return std::int64_t{Raw<std::int32_t>()};
      case NrbfPrimitive::Int64:
      case NrbfPrimitive::TimeSpan:
      case NrbfPrimitive::DateTime:
        return Raw<std::int64_t>();
      case NrbfPrimitive::SByte:
        return std::int64_t{Raw<std::int8_t>()};
      case NrbfPrimitive::Single:
        return Raw<float>();
      case NrbfPrimitive::UInt16:
        return std::uint64_t{Raw<std::uint16_t>()};
      case NrbfPrimitive::UInt32:
        return std::uint64_t{Raw<std::uint32_t>()};
      case NrbfPrimitive::UInt64:
        return Raw<std::uint64_t>();
      case NrbfPrimitive::None:
        break;
    }
    Fail("primitive type not supported");
  }

  // The records that define an object with an id. The two class records without type information
  // are left out, since their member values could not be decoded without knowing the types.
  static bool IsObjectRecord(NrbfRecord record) {
    switch (record) {
      case NrbfRecord::ClassWithId:
      case NrbfRecord::SystemClassWithMembersAndTypes:
      case NrbfRecord::ClassWithMembersAndTypes:
      case NrbfRecord::BinaryObjectString:
      case NrbfRecord::BinaryArray:
      case NrbfRecord::ArraySinglePrimitive:
      case NrbfRecord::ArraySingleObject:
      case NrbfRecord::ArraySingleString:
        return true;
      default:
        return false;
    }
  }

  void Library() {
    std::int32_t id = I32();
    std::string name = String();
    if (id <= 0) Fail("library id must be positive");
    if (!graph_.libraries.emplace(id, std::move(name)).second) Fail("library id " + std::to_string(id) + " used twice");
  }

  // A library must be defined before the first record that names it, as nothing is looked up
  // later.
  std::int32_t KnownLibrary() {
    std::int32_t id = I32();
    if (!graph_.libraries.count(id)) Fail("library " + std::to_string(id) + " not defined");
    return id;
  }

  // Ids are claimed before an object's content is read, while the graph receives the object only
  // afterwards. Asking the graph would therefore miss a nested object that reuses the id of the
  // one around it. Negative ids are accepted.
  void Claim(std::int32_t id) {
    if (id == 0) Fail("object id 0");
    if (!claimed_.insert(id).second) Fail("object id " + std::to_string(id) + " used twice");
  }

  NrbfBinaryType BinaryType() {
    std::uint8_t code = U8();
    if (code > static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray))
      Fail("binary type " + std::to_string(code) + " unknown");
    return static_cast<NrbfBinaryType>(code);
  }

  // Some types are followed by extra bytes and the rest by none. Reading too much or too little
  // here would shift everything after it.
  void AdditionalInfo(NrbfTypeInfo& info) {
    switch (info.type) {
      case NrbfBinaryType::Primitive:
      case NrbfBinaryType::PrimitiveArray:
        info.primitive = PrimitiveCode(U8());
        break;
      case NrbfBinaryType::SystemClass:
        info.className = String();
        break;
      case NrbfBinaryType::Class:
        info.className = String();
        info.libraryId = KnownLibrary();
        break;
      default:
        break;
    }
  }

  NrbfObject ClassRecord(NrbfRecord record) {
    NrbfObject object;
    object.id = I32();
    Claim(object.id);
    std::shared_ptr<const NrbfClassLayout> layout;
    // The short form carries only the id of an earlier object whose layout it shares. That layout
    // passed the class filter when it was declared, so it is not tested again.
    if (record == NrbfRecord::ClassWithId) {
      auto it = layouts_.find(I32());
      if (it == layouts_.end()) Fail("class metadata not defined before use");
      layout = it->second;
    } else {
      auto declared = std::make_shared<NrbfClassLayout>();
      declared->name = String();
      std::int32_t count = Count("member count");
      // Tested before the resize, so a false count cannot cause a large allocation. An empty name
      // still takes its length byte.
      Need(static_cast<std::uint64_t>(count) * 2);  // a name and a type byte each
      declared->members.resize(count);
      // Three passes because the stream lists all names, then all types, then all the extra type
      // information.
      for (auto& member : declared->members) member.name = String();
      for (auto& member : declared->members) member.type.type = BinaryType();
      for (auto& member : declared->members) AdditionalInfo(member.type);
      if (record == NrbfRecord::ClassWithMembersAndTypes) declared->libraryId = KnownLibrary();
      if (allow_ && !allow_(declared->name)) Fail("class " + declared->name + " not allowed");
      layout = declared;
      // Registered before the values are read, so that an object nested in this one can already
      // refer to the layout by this id.
      layouts_.emplace(object.id, layout);
    }
    NrbfClass body{layout, {}};
    // Members declared Primitive are bare bytes with no record code in front. Everything else,
    // strings included, starts with a record code.
    for (const auto& member : layout->members) {
      body.values.push_back(member.type.type == NrbfBinaryType::Primitive ? Primitive(member.type.primitive)
                                                                          : RecordValue(nullptr));
    }
    object.body = std::move(body);
    return object;
  }

  void PrimitiveElements(NrbfArray& array) {
    // The product is taken in 64 bits: the largest count times 8 bytes would overflow 32. It must
    // come before the reserve, which trusts the count.
    Need(static_cast<std::uint64_t>(array.count) * MinimumSize(array.elementType.primitive));
    array.items.reserve(array.count);
    for (std::int32_t i = 0; i < array.count; ++i) array.items.emplace_back(i, Primitive(array.elementType.primitive));
  }

  // Elements written as records; a null run stands for several elements.
  void RecordElements(NrbfArray& array) {
    // In an array of 5, an item, a null run of 3 and another item move i to 1, 4 and 5, storing
    // items at 0 and 4. Indices therefore ascend, as NrbfArray::At requires.
    for (std::int32_t i = 0; i < array.count;) {
      std::int32_t nulls = 0;
      NrbfValue value = RecordValue(&nulls);
      if (nulls > 0) {
        // Written as a subtraction because i + nulls could overflow for a run near the 32-bit
        // limit.
        if (nulls > array.count - i) Fail("null run past the end of the array");
        i += nulls;
      } else {
        array.items.emplace_back(i++, std::move(value));
      }
    }
  }

  NrbfObject ArrayRecord(NrbfRecord record) {
    NrbfObject object;
    object.id = I32();
    Claim(object.id);
    NrbfArray array;
    if (record == NrbfRecord::BinaryArray) {
      std::uint8_t shape = U8();
      if (shape > 5) Fail("array shape " + std::to_string(shape) + " unknown");
      std::int32_t rank = Count("array rank");
      if (rank < 1 || rank > kMaxRank) Fail("array rank out of range");
      // Checking after each length keeps both factors within 31 bits, so the 64-bit product cannot
      // overflow. Lengths 3 and 4 give 12 elements; a zero length makes the whole array empty.
      std::int64_t count = 1;
      for (std::int32_t i = 0; i < rank; ++i) {
        array.lengths.push_back(Count("array length"));
        count *= array.lengths.back();
        if (count > std::numeric_limits<std::int32_t>::max()) Fail("array element count does not fit");
      }
      // The bounds still have to be read, or the element type would be taken from their bytes.
      if (shape >= 3) {  // the offset shapes carry lower bounds, which nothing here uses
        for (std::int32_t i = 0; i < rank; ++i) I32();
      }
      array.count = static_cast<std::int32_t>(count);
      array.elementType.type = BinaryType();
      AdditionalInfo(array.elementType);
    } else {
      array.count = Count("array length");
      array.lengths = {array.count};
      if (record == NrbfRecord::ArraySinglePrimitive) {
        // The element type itself stays at its default, Primitive, which sends the array to
        // PrimitiveElements below.
        array.elementType.primitive = PrimitiveCode(U8());
      } else {
        array.elementType.type =
            record == NrbfRecord::ArraySingleString ? NrbfBinaryType::String : NrbfBinaryType::Object;
      }
    }
    // An element type of PrimitiveArray means that each element is an array of its own, written as
    // a record, so it takes the second branch.
    if (array.elementType.type == NrbfBinaryType::Primitive) {
      PrimitiveElements(array);
    } else {
      RecordElements(array);
    }
    object.body = std::move(array);
    return object;
  }

  // Reads one object with everything nested inside it and returns its id. The graph gets it after
  // its content, so nested objects come before their container in Objects().
  std::int32_t ObjectRecord(NrbfRecord record) {
    if (++depth_ > kMaxDepth) Fail("objects nested too deeply");
    NrbfObject object;
    switch (record) {
      case NrbfRecord::BinaryObjectString:
        object.id = I32();
        Claim(object.id);
        object.body = String();
        break;
      case NrbfRecord::BinaryArray:
      case NrbfRecord::ArraySinglePrimitive:
      case NrbfRecord::ArraySingleObject:
      case NrbfRecord::ArraySingleString:
        object = ArrayRecord(record);
        break;
      default:
        object = ClassRecord(record);
        break;
    }
    --depth_;
    std::int32_t id = object.id;
    graph_.Add(std::move(object));
    return id;
  }

  // A member or element written as a record. `nulls` is null where a run of
  // nulls is not allowed (members); for elements it receives the run length.
  NrbfValue RecordValue(std::int32_t* nulls) {
    for (;;) {
      auto record = static_cast<NrbfRecord>(U8());
      switch (record) {
        case NrbfRecord::BinaryLibrary:
          Library();
          // A library may be defined just before the value that needs it. It is not a value
          // itself, so the loop goes on to the next record.
          continue;
        case NrbfRecord::ObjectNull:
          if (nulls) *nulls = 1;
          return {};
        case NrbfRecord::ObjectNullMultiple256:
        case NrbfRecord::ObjectNullMultiple: {
          if (!nulls) Fail("null run outside an array");
          std::int32_t count = record == NrbfRecord::ObjectNullMultiple256 ? U8() : I32();
          // A run of 0 would leave RecordElements unable to tell it from a real value, and it
          // would store a null as an element.
          if (count < 1) Fail("empty null run");
          *nulls = count;
          return {};
        }
        case NrbfRecord::MemberReference: {
          std::int32_t id = I32();
          // Only noted here, since the target may not have been read yet; Run checks the list at
          // the end.
          references_.push_back(id);
          return NrbfRef{id};
        }
        case NrbfRecord::MemberPrimitiveTyped:
          return Primitive(PrimitiveCode(U8()));
        default:
          if (!IsObjectRecord(record)) Unexpected(record);
          // A nested object is replaced by a reference to its id, so inline and referenced objects
          // look the same to users of the graph. It needs no later check because it is already in
          // the graph.
          return NrbfRef{ObjectRecord(record)};
      }
    }
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  NrbfReader::ClassFilter allow_;
  NrbfGraph graph_;
  // By the id of the object whose record declared them, for ClassWithId.
  std::unordered_map<std::int32_t, std::shared_ptr<const NrbfClassLayout>> layouts_;
  // Ids of objects begun, including those still being read and not yet in graph_.
  std::unordered_set<std::int32_t> claimed_;
  std::vector<std::int32_t> references_;
  int depth_ = 0;
};

}  // namespace

// Each call has its own Parser, so nothing carries over between reads. A successful read leaves
// `error` as it was.
std::optional<NrbfGraph> NrbfReader::Read(std::span<const std::uint8_t> bytes, ClassFilter allow, std::string& error) {
  try {
    return Parser(bytes, allow).Run();
  } catch (const Refusal& refusal) {
    error = refusal.what;
    return std::nullopt;
  }
}

}  // namespace foundation
