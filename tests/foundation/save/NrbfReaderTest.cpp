/*
 * Checks NrbfReader in two ways: on binary fixtures from disk, and on streams built field by field
 * with NrbfBytes. Reading yields a graph of objects found by id, where a member or element holds a
 * plain value, a null or a reference; the helpers here follow those references and unwrap the
 * values. Fixture tests compare decoded members with known contents, and the same files are then
 * cut short at each length. The hand-built streams cover chosen record orders and a table of
 * malformed inputs, each of which must fail for its own stated reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "foundation/save/NrbfBytes.h"
#include "foundation/save/NrbfReader.h"
#include "foundation/save/SaveRecordCodec.h"
#include "foundation/time/DateTime.h"
#include "platform/files/AtomicFile.h"

namespace foundation {
namespace {

using test::NrbfBytes;

// The folder comes from a macro that the build has to define as a string literal, since it is
// turned into a std::string here.
const std::string kFixtureDir = std::string(DOLLHOUSE_FIXTURES) + "/nrbf/";

// Returns a reference into the object, so the graph has to outlive the result. An unknown name
// records a failure and yields a static null value; it is static because a reference to a local
// would dangle.
const NrbfValue& Member(const NrbfClass& object, std::string_view name) {
  static const NrbfValue kMissing;
  int index = object.IndexOf(name);
  EXPECT_GE(index, 0) << object.Name() << " has no " << name;
  return index < 0 ? kMissing : object.values[index];
}

// Asks for the exact alternative the variant holds and converts nothing. Signed integers are held
// as int64 and unsigned ones as uint64 whatever their width in the stream, so asking a byte member
// for int64 fails. A mismatch is recorded and a default value returned, which lets the remaining
// checks of the test run.
template <class T>
T As(const NrbfValue& value) {
  const T* typed = std::get_if<T>(&value);
  EXPECT_NE(typed, nullptr) << "value holds another kind (index " << value.index() << ")";
  return typed ? *typed : T{};
}

std::int32_t RefId(const NrbfValue& value) { return As<NrbfRef>(value).id; }
// A null is the empty alternative of the variant, which is different from a reference to an empty
// string or an empty array.
bool IsNull(const NrbfValue& value) { return std::holds_alternative<std::monostate>(value); }

// The real payloads, walked with every class allowed.
class NrbfFixtureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp also keeps the test body from running, so a checkout without the fixtures
    // reports skips instead of failures.
    if (!std::filesystem::is_directory(kFixtureDir)) GTEST_SKIP() << "no fixtures at " << kFixtureDir;
  }

  std::optional<NrbfGraph> Read(const std::string& name) {
    auto bytes = platform::ReadWholeFile(kFixtureDir + name);
    EXPECT_TRUE(bytes) << name;
    if (!bytes) return std::nullopt;
    std::string error;
    // A null filter allows each class name, which these foreign classes need. Callers still have
    // to assert on the result before using it, because a failed read is only recorded here and
    // comes back as nullopt.
    auto graph = NrbfReader::Read(*bytes, nullptr, error);
    EXPECT_TRUE(graph) << name << ": " << error;
    if (graph) {
      // A reader that stopped early could still hand back a plausible graph, so the number of
      // bytes consumed is compared with the file size.
      EXPECT_EQ(graph->bytesRead, bytes->size()) << name << " not read to its end";
    }
    return graph;
  }

  const NrbfClass& RootClass(const NrbfGraph& graph) {
    const NrbfClass* root = std::get_if<NrbfClass>(&graph.Root()->body);
    // Throws where the other helpers record a failure, because there is no object to return a
    // reference to. GoogleTest turns the exception into a failure of the running test. The result
    // points into the graph and must not outlive it.
    if (!root) throw std::runtime_error("root is not a class");
    return *root;
  }
  const NrbfClass& ClassAt(const NrbfGraph& graph, const NrbfValue& value) {
    const NrbfClass* object = graph.ClassOf(value);
    if (!object) throw std::runtime_error("value is not a class reference");
    return *object;
  }
  const NrbfArray& ArrayAt(const NrbfGraph& graph, const NrbfValue& value) {
    const NrbfArray* array = graph.ArrayOf(value);
    if (!array) throw std::runtime_error("value is not an array reference");
    return *array;
  }
  std::string StringAt(const NrbfGraph& graph, const NrbfValue& value) {
    const std::string* text = graph.StringOf(value);
    EXPECT_NE(text, nullptr);
    return text ? *text : std::string();
  }
};

TEST_F(NrbfFixtureTest, UserClassWithStringIntAndULong) {
  auto graph = Read("user_class_string_int_ulong.bin");
  ASSERT_TRUE(graph);
  const NrbfClass& entity = RootClass(*graph);
  EXPECT_EQ(entity.Name(), "TestData.Entity");
  // The class stores only the library's id, here 2; the name is looked up in the graph's table of
  // libraries.
  EXPECT_EQ(graph->libraries.at(entity.layout->libraryId),
            "Program, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
  EXPECT_EQ(entity.layout->libraryId, 2);
  // An empty string is an object of its own with an id, here 3, and is not the same as null.
  EXPECT_EQ(RefId(Member(entity, "entityName")), 3);
  EXPECT_EQ(StringAt(*graph, Member(entity, "entityName")), "");
  EXPECT_EQ(As<std::int64_t>(Member(entity, "level")), 1);
  EXPECT_EQ(As<std::uint64_t>(Member(entity, "xp")), 2u);
}

TEST_F(NrbfFixtureTest, EveryPrimitiveType) {
  auto graph = Read("user_class_all_primitive_types.bin");
  ASSERT_TRUE(graph);
  const NrbfClass& p = RootClass(*graph);
  std::vector<std::string> names;
  for (const auto& member : p.layout->members) names.push_back(member.name);
  EXPECT_EQ(names,
            (std::vector<std::string>{"bool_v", "byte_v", "sbyte_v", "short_v", "ushort_v", "int_v", "uint_v", "long_v",
                                      "ulong_v", "float_v", "double_v", "decimal_v", "datetime_v", "timespan_v"}));
  EXPECT_TRUE(As<bool>(Member(p, "bool_v")));
  // From here the values test widening: the byte 75 and the ushort 61937 arrive as uint64, while
  // the negative sbyte and short have to keep their sign when widened to int64.
  EXPECT_EQ(As<std::uint64_t>(Member(p, "byte_v")), 75u);
  EXPECT_EQ(As<std::int64_t>(Member(p, "sbyte_v")), -39);
  EXPECT_EQ(As<std::int64_t>(Member(p, "short_v")), -30754);
  EXPECT_EQ(As<std::uint64_t>(Member(p, "ushort_v")), 61937u);
  EXPECT_EQ(As<std::int64_t>(Member(p, "int_v")), -2019964829);
  EXPECT_EQ(As<std::uint64_t>(Member(p, "uint_v")), 4082738291u);
  EXPECT_EQ(As<std::int64_t>(Member(p, "long_v")), -9122372936854775843);
  EXPECT_EQ(As<std::uint64_t>(Member(p, "ulong_v")), 17446744973709521615u);
  EXPECT_EQ(As<float>(Member(p, "float_v")), 745.01f);
  EXPECT_EQ(As<double>(Member(p, "double_v")), 829.0192);
  // A decimal is kept as its text, so its 28 digits survive; a double holds only about 17.
  EXPECT_EQ(As<std::string>(Member(p, "decimal_v")), "4310865659943.575646355933126");
  std::int64_t dateTime = As<std::int64_t>(Member(p, "datetime_v"));
  // The raw value keeps the kind in its two top bits and the ticks below them. Here the top bits
  // are binary 10, and the low part 0x3C34EB12 is 1010101010, which is what the conversion must
  // return.
  EXPECT_EQ(static_cast<std::uint64_t>(dateTime), 0x8000'0000'3C34'EB12u);
  EXPECT_EQ(BinaryToUtcTicks(dateTime), 1010101010);  // Kind=Local in the top bits
  EXPECT_EQ(As<std::int64_t>(Member(p, "timespan_v")), 324161010);
}

TEST_F(NrbfFixtureTest, StringArrayWithNullRunAndSharedStrings) {
  auto graph = Read("string_array_nulls_and_refs.bin");
  ASSERT_TRUE(graph);
  const auto* array = std::get_if<NrbfArray>(&graph->Root()->body);
  ASSERT_NE(array, nullptr);
  // The count is asserted and not just expected, because the element checks below go up to index
  // 8.
  ASSERT_EQ(array->count, 9);
  EXPECT_EQ(array->elementType.type, NrbfBinaryType::String);
  EXPECT_EQ(StringAt(*graph, array->At(0)), "Hello World");
  EXPECT_EQ(StringAt(*graph, array->At(1)), "This is a test string");
  EXPECT_EQ(StringAt(*graph, array->At(3)), "");
  // Index 2 is a single null between two strings, while 4 to 6 are three nulls in a row; the
  // strings after them must still land at 7 and 8. A run counted wrongly would shift them.
  for (int i : {2, 4, 5, 6}) EXPECT_TRUE(IsNull(array->At(i))) << i;
  // Each string instance is written once; later elements refer back to it.
  EXPECT_EQ(RefId(array->At(7)), RefId(array->At(0)));
  EXPECT_EQ(RefId(array->At(8)), RefId(array->At(3)));
}

TEST_F(NrbfFixtureTest, ListOfClassAndRectangularStructGrid) {
  auto graph = Read("list_of_user_class_and_struct_grid.bin");
  ASSERT_TRUE(graph);
  const NrbfClass& game = RootClass(*graph);
  EXPECT_EQ(game.Name(), "TestData.GameData");

  const NrbfClass& map = ClassAt(*graph, Member(game, "map"));
  EXPECT_EQ(map.Name(), "TestData.Map");
  EXPECT_EQ(As<std::uint64_t>(Member(map, "width")), 10u);
  EXPECT_EQ(As<std::uint64_t>(Member(map, "height")), 10u);
  const NrbfArray& tiles = ArrayAt(*graph, Member(map, "tiles"));
  // A rectangular array keeps one length per dimension but a single flat list of elements, so 10
  // by 10 gives 100 items addressed by one index.
  EXPECT_EQ(tiles.lengths, (std::vector<std::int32_t>{10, 10}));
  ASSERT_EQ(tiles.items.size(), 100u);
  EXPECT_EQ(RefId(tiles.At(0)), -7);
  const NrbfClass& firstTile = ClassAt(*graph, tiles.At(0));
  EXPECT_EQ(firstTile.Name(), "TestData.Tile");
  // The structs take negative ids from the counter that also numbers the
  // entities they point at, so the ids descend with gaps.
  for (std::int32_t i = 1; i < 100; ++i) {
    // Only the direction is checked, not a step of one, because of the gaps.
    EXPECT_LT(RefId(tiles.At(i)), RefId(tiles.At(i - 1)));
    EXPECT_EQ(ClassAt(*graph, tiles.At(i)).layout, firstTile.layout) << "ClassWithId reuses the first tile's metadata";
  }

  const NrbfClass& entities = ClassAt(*graph, Member(game, "entities"));
  // The name of a generic type carries the full assembly name of its argument, so only the leading
  // part is compared.
  EXPECT_TRUE(entities.Name().starts_with("System.Collections.Generic.List`1[[TestData.Entity, Program"));
  EXPECT_EQ(As<std::int64_t>(Member(entities, "_size")), 2);
  EXPECT_EQ(As<std::int64_t>(Member(entities, "_version")), 2);
  const NrbfArray& items = ArrayAt(*graph, Member(entities, "_items"));
  // A list is stored with its whole backing array. Two entries in a capacity of four leave two
  // null slots at the end, so _size tells how many elements count, not the array length.
  EXPECT_EQ(items.count, 4);
  EXPECT_EQ(items.elementType.className, "TestData.Entity");
  EXPECT_EQ(RefId(items.At(0)), 31);
  EXPECT_EQ(RefId(items.At(1)), 86);
  EXPECT_TRUE(IsNull(items.At(2)));
  EXPECT_TRUE(IsNull(items.At(3)));
  const NrbfClass& second = ClassAt(*graph, items.At(1));
  // Comparing the layouts shows that the second entity uses the very metadata of the first and not
  // an equal copy.
  EXPECT_EQ(second.layout, ClassAt(*graph, items.At(0)).layout);
  EXPECT_EQ(RefId(Member(second, "entityName")), 111);
  EXPECT_EQ(StringAt(*graph, Member(second, "entityName")), "");
}

TEST_F(NrbfFixtureTest, NestedTypeWithAutoProperties) {
  auto graph = Read("user_class_two_int_autoprops.bin");
  ASSERT_TRUE(graph);
  const NrbfClass& human = RootClass(*graph);
  EXPECT_EQ(human.Name(), "UserQuery+Human");
  EXPECT_EQ(graph->libraries.at(2), "query_lhhuxh, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
  // An auto-property is stored under the name of its backing field, angle brackets included, so a
  // lookup by the bare property name would find nothing.
  EXPECT_EQ(As<std::int64_t>(Member(human, "<Age>k__BackingField")), 42);
  EXPECT_EQ(As<std::int64_t>(Member(human, "<Weight>k__BackingField")), -1);
}

TEST_F(NrbfFixtureTest, RootListOfIntWithoutLibrary) {
  auto graph = Read("list_int_root.bin");
  ASSERT_TRUE(graph);
  // The list and its int elements come from the core library, which needs no library record, so
  // the table stays empty.
  EXPECT_TRUE(graph->libraries.empty());
  const NrbfClass& list = RootClass(*graph);
  EXPECT_EQ(list.Name(),
            "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
            "PublicKeyToken=b77a5c561934e089]]");
  EXPECT_EQ(As<std::int64_t>(Member(list, "_size")), 5);
  EXPECT_EQ(As<std::int64_t>(Member(list, "_version")), 5);
  EXPECT_EQ(RefId(Member(list, "_items")), 2);
  const NrbfArray& items = ArrayAt(*graph, Member(list, "_items"));
  std::vector<std::int64_t> values;
  for (std::int32_t i = 0; i < items.count; ++i) values.push_back(As<std::int64_t>(items.At(i)));
  // Five values sit in a backing array of eight. An int slot cannot be null, so the spare ones
  // read as 0 and look like data; only _size, here 5, separates them from real entries.
  EXPECT_EQ(values, (std::vector<std::int64_t>{1, 2, 3, 5, 8, 0, 0, 0}));
}

TEST_F(NrbfFixtureTest, ClassesWithNullsClassWithIdAndSharedReferences) {
  auto single = Read("user_class_string_int_nullref.bin");
  ASSERT_TRUE(single);
  const NrbfClass& payload = RootClass(*single);
  EXPECT_EQ(payload.Name(), "Touki.Resources.RegisteredPayload");
  EXPECT_EQ(StringAt(*single, Member(payload, "Name")), "root");
  EXPECT_EQ(As<std::int64_t>(Member(payload, "Number")), 42);
  EXPECT_TRUE(IsNull(Member(payload, "Next")));

  auto array = Read("user_class_array_classwithid.bin");
  ASSERT_TRUE(array);
  const auto* elements = std::get_if<NrbfArray>(&array->Root()->body);
  ASSERT_NE(elements, nullptr);
  ASSERT_EQ(elements->count, 2);
  // Each element has its own id, 3 and 4, though both share one layout. The id names the object,
  // the layout only its shape.
  EXPECT_EQ(RefId(elements->At(0)), 3);
  EXPECT_EQ(RefId(elements->At(1)), 4);
  const NrbfClass& second = ClassAt(*array, elements->At(1));
  EXPECT_EQ(second.layout, ClassAt(*array, elements->At(0)).layout);
  EXPECT_EQ(StringAt(*array, Member(second, "Name")), "second");
  EXPECT_EQ(As<std::int64_t>(Member(second, "Number")), 2);
  EXPECT_TRUE(IsNull(Member(second, "Next")));

  auto shared = Read("user_class_shared_reference.bin");
  ASSERT_TRUE(shared);
  const NrbfClass& holder = RootClass(*shared);
  // Both members refer to object 3, so the target is one object in the graph and not two equal
  // ones.
  EXPECT_EQ(RefId(Member(holder, "First")), 3);
  EXPECT_EQ(RefId(Member(holder, "Second")), 3);
  const NrbfClass& target = ClassAt(*shared, Member(holder, "First"));
  EXPECT_EQ(StringAt(*shared, Member(target, "Name")), "shared");
  EXPECT_EQ(As<std::int64_t>(Member(target, "Number")), 17);
}

TEST_F(NrbfFixtureTest, EnumsAreInlineValueTypeRecords) {
  auto font = Read("font_string_float_two_enums.bin");
  ASSERT_TRUE(font);
  const NrbfClass& root = RootClass(*font);
  EXPECT_EQ(root.Name(), "System.Drawing.Font");
  EXPECT_EQ(StringAt(*font, Member(root, "Name")), "Segoe UI");
  EXPECT_EQ(As<float>(Member(root, "Size")), 16.0f);
  // An enum is a value type, so its record stands inside its owner and has a negative id. The
  // reader still hands it out as a reference, and the number itself is in the member value__.
  EXPECT_EQ(RefId(Member(root, "Style")), -4);
  const NrbfClass& style = ClassAt(*font, Member(root, "Style"));
  EXPECT_EQ(style.Name(), "System.Drawing.FontStyle");
  EXPECT_EQ(As<std::int64_t>(Member(style, "value__")), 1);
  const NrbfClass& unit = ClassAt(*font, Member(root, "Unit"));
  EXPECT_EQ(unit.Name(), "System.Drawing.GraphicsUnit");
  EXPECT_EQ(As<std::int64_t>(Member(unit, "value__")), 2);

  auto source = Read("user_class_enum_bool_int_empty_list_of_class.bin");
  ASSERT_TRUE(source);
  const NrbfClass& data = RootClass(*source);
  EXPECT_EQ(data.Name(), "Qfx.DataClasses.Config.DataSource");
  EXPECT_EQ(StringAt(*source, Member(data, "_Id")), "mainShareType1");
  EXPECT_FALSE(As<bool>(Member(data, "_Registered")));
  EXPECT_EQ(StringAt(*source, Member(data, "_Code")), "SPHG.L");
  EXPECT_EQ(RefId(Member(data, "_Type")), -5);
  EXPECT_EQ(As<std::int64_t>(Member(ClassAt(*source, Member(data, "_Type")), "value__")), 0);
  EXPECT_TRUE(IsNull(Member(data, "_Url")));
  EXPECT_EQ(StringAt(*source, Member(data, "_Language")), "any");
  EXPECT_FALSE(As<bool>(Member(data, "_hidden")));
  EXPECT_EQ(As<std::int64_t>(Member(data, "_movingAverage")), 1);
  EXPECT_TRUE(IsNull(Member(data, "id")));
  EXPECT_EQ(As<std::int64_t>(Member(data, "_AddHours")), -9999);
  EXPECT_TRUE(IsNull(Member(data, "_Culture")));
  EXPECT_EQ(RefId(Member(data, "_Attributes")), 6);
  const NrbfClass& attributes = ClassAt(*source, Member(data, "_Attributes"));
  EXPECT_EQ(As<std::int64_t>(Member(attributes, "_size")), 0);
  EXPECT_EQ(As<std::int64_t>(Member(attributes, "_version")), 0);
  // The empty list still has a backing array, of length 0, which is not the same as the null
  // members above.
  EXPECT_EQ(ArrayAt(*source, Member(attributes, "_items")).count, 0);
}

TEST_F(NrbfFixtureTest, AlternativeWriterListsWithNullTails) {
  // The two files differ in the length of their null tail: 7 of 8 slots leaves a single null, 10
  // of 16 leaves a run of six. Both have to give the same picture, filled slots first and nulls up
  // to the capacity.
  struct Case {
    const char* file;
    const char* saved;
    std::int64_t size;
    std::int32_t capacity;
  };
  for (const Case& c : {Case{"alt_writer_labdata_list_int_list_of_class_objectnull.bin", "Cross", 7, 8},
                        Case{"alt_writer_labdata_list_int_list_of_class_nullmultiple256.bin", "MediumRooms", 10, 16}}) {
    SCOPED_TRACE(c.file);
    auto graph = Read(c.file);
    ASSERT_TRUE(graph);
    const NrbfClass& lab = RootClass(*graph);
    EXPECT_EQ(StringAt(*graph, Member(lab, "saved")), c.saved);
    const NrbfClass& cells = ClassAt(*graph, Member(lab, "Cells"));
    EXPECT_EQ(As<std::int64_t>(Member(cells, "_size")), c.size);
    EXPECT_EQ(As<std::int64_t>(Member(cells, "_version")), c.size);
    const NrbfArray& items = ArrayAt(*graph, Member(cells, "_items"));
    EXPECT_EQ(items.count, c.capacity);
    for (std::int32_t i = 0; i < items.count; ++i) {
      EXPECT_EQ(IsNull(items.At(i)), i >= c.size) << i;
      // Index 0 is the one compared against, and slots from the size onwards are null and have no
      // class to follow.
      if (i > 0 && i < c.size) {
        EXPECT_EQ(ClassAt(*graph, items.At(i)).layout, ClassAt(*graph, items.At(0)).layout);
      }
    }
    EXPECT_EQ(As<std::string>(Member(ClassAt(*graph, items.At(0)), "type")).size(), 1u);  // a Char
  }
}

// The remoting samples (a method call and its return) are not object graphs.
TEST_F(NrbfFixtureTest, RemotingMessagesAreRefused) {
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kFixtureDir)) {
    const std::string name = entry.path().filename().string();
    if (name.find("_method") == std::string::npos) continue;
    ++seen;
    auto bytes = platform::ReadWholeFile(entry.path().string());
    ASSERT_TRUE(bytes);
    std::string error;
    EXPECT_FALSE(NrbfReader::Read(*bytes, nullptr, error)) << name;
    EXPECT_NE(error.find("not supported"), std::string::npos) << error;
  }
  // Without this count the test would pass on a folder that holds no such samples, because the
  // loop body would not run.
  EXPECT_EQ(seen, 2);
}

// Every fixture: the save-class filter refuses the foreign classes, and no
// cut-off prefix reads.
TEST_F(NrbfFixtureTest, FilterAndTruncation) {
  for (const auto& entry : std::filesystem::directory_iterator(kFixtureDir)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".bin" || name.find("_method") != std::string::npos) continue;
    SCOPED_TRACE(name);
    auto bytes = platform::ReadWholeFile(entry.path().string());
    ASSERT_TRUE(bytes);
    std::string error;
    // A root List<int> and a string array hold no class outside the save classes.
    const bool onlySaveClasses = name == "list_int_root.bin" || name == "string_array_nulls_and_refs.bin";
    EXPECT_EQ(NrbfReader::Read(*bytes, &SaveRecordCodec::IsSaveClass, error).has_value(), onlySaveClasses);
    // The two fixtures that pass the class filter have to be refused here as well: their roots are
    // a list and a string array, not a role or a room.
    EXPECT_FALSE(SaveRecordCodec::DecodeRole(*bytes, error));
    EXPECT_FALSE(SaveRecordCodec::DecodeRoom(*bytes, error));
    // The lengths run from 0 to one byte short of the whole, so even a stream that lacks just its
    // final end record has to be refused. The span only views the bytes, which spares a copy for
    // each prefix.
    for (std::size_t length = 0; length < bytes->size(); ++length) {
      std::span<const std::uint8_t> prefix(bytes->data(), length);
      EXPECT_FALSE(NrbfReader::Read(prefix, nullptr, error)) << "prefix of " << length << " bytes";
    }
  }
}

// Streams put together from the published format.
std::vector<std::uint8_t> PointClass(NrbfBytes b, std::int32_t id, std::int32_t x) {
  // The builder is taken by value, so the caller's copy stays as it was and the result holds
  // everything written so far plus this record. The record names library 2, which the builder must
  // already have defined, and gives class P one int member x.
  return b.U8(5).I32(id).Str("P").I32(1).Str("x").U8(0).U8(8).I32(2).I32(x).Bytes();
}

TEST(NrbfReaderTest, AcceptsRecordOrdersDotNetWrites) {
  std::string error;
  // A forward reference, a library record between two array elements, a
  // ClassWithId, and a long null run written as ObjectNullMultiple.
  NrbfBytes b;
  // Object 1 is the root, an array of 300 elements whose records follow in order. The pieces are
  // joined as bytes: this builder, then the class record, then the rest.
  b.Header(1)
      .U8(16)
      .I32(1)
      .I32(300)  // object[300]
      .U8(9)
      .I32(5)                        // [0] -> object 5, defined later
      .Library(2, "Lib");            // a library between elements
  auto bytes = PointClass(b, 3, 7);  // [1] = P{x=7}
  NrbfBytes rest;
  // The new object 4 borrows names and types from object 3, so only its value 8 follows. With
  // elements 0 to 2 filled, the null run of 297 completes the 300, and the string with id 5 then
  // resolves the reference made in the first element.
  rest.U8(1)
      .I32(4)
      .I32(3)
      .I32(8)  // [2] = P{x=8}, metadata of object 3
      .U8(14)
      .I32(297)  // [3..299] null
      .U8(6)
      .I32(5)
      .Str("five")
      .End()
      .U8s({0xDE, 0xAD});  // bytes after MessageEnd are ignored
  bytes.insert(bytes.end(), rest.Bytes().begin(), rest.Bytes().end());

  auto graph = NrbfReader::Read(bytes, nullptr, error);
  ASSERT_TRUE(graph) << error;
  // The two bytes after the end record are not counted as read.
  EXPECT_EQ(graph->bytesRead, bytes.size() - 2);
  const auto& array = std::get<NrbfArray>(graph->Root()->body);
  EXPECT_EQ(array.count, 300);
  EXPECT_EQ(*graph->StringOf(array.At(0)), "five");
  EXPECT_EQ(std::get<std::int64_t>(graph->ClassOf(array.At(1))->values[0]), 7);
  EXPECT_EQ(std::get<std::int64_t>(graph->ClassOf(array.At(2))->values[0]), 8);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(array.At(299)));
}

// A null run may cover an enormous array without the reader allocating for it.
TEST(NrbfReaderTest, HugeNullRunCostsNothing) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  NrbfBytes b;
  // One record covers all 2147483647 elements, so the stream stays a few bytes long while the
  // declared array would need gigabytes if each null were stored.
  b.Header(1).U8(16).I32(1).I32(kMax).U8(14).I32(kMax).End();
  std::string error;
  auto graph = NrbfReader::Read(b.Bytes(), nullptr, error);
  ASSERT_TRUE(graph) << error;
  const auto& array = std::get<NrbfArray>(graph->Root()->body);
  EXPECT_EQ(array.count, kMax);
  // The nulls take no entries in items, while count keeps the declared length. Code that walks an
  // array therefore has to go by count and At, not by the size of items.
  EXPECT_TRUE(array.items.empty());
}

// Allows the one class name the malformed streams use, so they reach their own error; the name Q
// is there to trip the filter.
bool OnlyP(std::string_view name) { return name == "P"; }

struct RefusedCase {
  const char* name;
  std::vector<std::uint8_t> bytes;
  // Only a fragment is compared, enough to show that the refusal came from the intended check and
  // not from an earlier one.
  const char* error;  // part of the reason given
};

std::vector<RefusedCase> RefusedCases() {
  // Each array has a single slot, and the next array record fills it, so every record goes one
  // level deeper. A hundred levels must be more than the reader accepts.
  auto nested = [] {
    NrbfBytes b;
    b.Header(1);
    for (int i = 1; i <= 100; ++i) b.U8(16).I32(i).I32(1);  // object[1] inside object[1] ...
    for (int i = 0; i < 100; ++i) b.U8(10);
    return b.End().Bytes();
  };
  // The numbers sit just past a limit. The length bytes FF FF FF FF 0F give four groups of seven
  // bits plus four more, which is 4294967295 and too large for an int32. Two dimensions of 65536
  // multiply to 4294967296, although each fits alone. A null run of 4 overshoots an array of 3,
  // and a string that claims 127 bytes has only two behind it.
  return {
      {"empty", {}, "not a serialization header"},
      {"no header", NrbfBytes().U8(5).I32(1).Bytes(), "not a serialization header"},
      {"wrong version", NrbfBytes().U8(0).I32(1).I32(-1).I32(2).I32(0).End().Bytes(), "version"},
      {"unknown record", NrbfBytes().Header().U8(0x63).Bytes(), "record type 99"},
      {"method call record", NrbfBytes().Header().U8(21).I32(0x14).Bytes(), "record type 21"},
      {"members without types", NrbfBytes().Header().U8(3).I32(1).Str("P").I32(0).I32(2).End().Bytes(),
       "record type 3"},
      {"null run as a member",  // an Object member holding ObjectNullMultiple256
       NrbfBytes()
           .Header()
           .Library(2, "L")
           .U8(5)
           .I32(1)
           .Str("P")
           .I32(1)
           .Str("x")
           .U8(2)
           .I32(2)
           .U8(13)
           .U8(2)
           .End()
           .Bytes(),
       "null run outside an array"},
      {"string longer than the stream", NrbfBytes().Header().U8(6).I32(1).U8(0x7F).U8s({'a', 'b'}).Bytes(),
       "truncated"},
      {"string length of six bytes",
       NrbfBytes().Header().U8(6).I32(1).U8s({0x80, 0x80, 0x80, 0x80, 0x80, 0x01}).Bytes(), "longer than 5 bytes"},
      {"string length over int32", NrbfBytes().Header().U8(6).I32(1).U8s({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}).Bytes(),
       "out of range"},
      {"negative member count", NrbfBytes().Header().Library(2, "L").U8(5).I32(1).Str("P").I32(-1).Bytes(),
       "negative member count"},
      {"member count beyond the stream",
       NrbfBytes().Header().Library(2, "L").U8(5).I32(1).Str("P").I32(1'000'000).Bytes(), "truncated"},
      {"primitive array beyond the stream", NrbfBytes().Header().U8(15).I32(1).I32(0x7FFFFFFF).U8(8).I32(1).Bytes(),
       "truncated"},
      {"negative array length", NrbfBytes().Header().U8(16).I32(1).I32(-1).Bytes(), "negative array length"},
      {"rank zero", NrbfBytes().Header().U8(7).I32(1).U8(2).I32(0).Bytes(), "rank"},
      {"rank too high", NrbfBytes().Header().U8(7).I32(1).U8(2).I32(33).Bytes(), "rank"},
      {"element count overflows", NrbfBytes().Header().U8(7).I32(1).U8(2).I32(2).I32(65536).I32(65536).Bytes(),
       "does not fit"},
      {"unknown array shape", NrbfBytes().Header().U8(7).I32(1).U8(6).I32(1).I32(1).Bytes(), "shape"},
      {"unknown binary type", NrbfBytes().Header().U8(7).I32(1).U8(0).I32(1).I32(1).U8(8).Bytes(), "binary type 8"},
      {"primitive type 4", NrbfBytes().Header().U8(15).I32(1).I32(1).U8(4).Bytes(), "primitive type 4"},
      {"primitive type String", NrbfBytes().Header().U8(15).I32(1).I32(1).U8(18).Bytes(), "primitive type 18"},
      {"null run past the array end", NrbfBytes().Header().U8(16).I32(1).I32(3).U8(13).U8(4).End().Bytes(),
       "null run past"},
      {"empty null run", NrbfBytes().Header().U8(16).I32(1).I32(3).U8(13).U8(0).End().Bytes(), "empty null run"},
      {"unresolved reference", NrbfBytes().Header().U8(16).I32(1).I32(1).U8(9).I32(7).End().Bytes(), "object 7"},
      {"metadata not defined", NrbfBytes().Header().U8(1).I32(1).I32(9).End().Bytes(), "metadata"},
      {"duplicate object id", NrbfBytes().Header().U8(6).I32(1).Str("a").U8(6).I32(1).Str("b").End().Bytes(),
       "used twice"},
      {"object id 0", NrbfBytes().Header().U8(6).I32(0).Str("a").End().Bytes(), "object id 0"},
      {"undefined library", NrbfBytes().Header().U8(5).I32(1).Str("P").I32(0).I32(3).End().Bytes(), "library 3"},
      {"duplicate library", NrbfBytes().Header().Library(2, "A").Library(2, "B").Bytes(), "used twice"},
      {"root missing", NrbfBytes().Header(5).U8(6).I32(1).Str("a").End().Bytes(), "root object 5"},
      {"no message end", NrbfBytes().Header().U8(6).I32(1).Str("a").Bytes(), "truncated"},
      {"reference at top level", NrbfBytes().Header().U8(9).I32(1).End().Bytes(), "record type 9"},
      {"nesting too deep", nested(), "nested too deeply"},
      {"class not allowed", NrbfBytes().Header().Library(2, "L").U8(5).I32(1).Str("Q").I32(0).I32(2).End().Bytes(),
       "class Q not allowed"},
  };
}

TEST(NrbfReaderTest, RefusesWhatItCannotVouchFor) {
  for (const auto& c : RefusedCases()) {
    SCOPED_TRACE(c.name);
    // A fresh string for each case keeps the reason of an earlier case from satisfying the check
    // below.
    std::string error;
    EXPECT_FALSE(NrbfReader::Read(c.bytes, &OnlyP, error));
    EXPECT_NE(error.find(c.error), std::string::npos) << "reason given: " << error;
  }
}

}  // namespace
}  // namespace foundation
