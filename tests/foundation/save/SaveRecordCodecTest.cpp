/*
 * Checks SaveRecordCodec against doll and room files assembled byte by byte with NrbfBytes, so the
 * expected layout does not depend on the writer under test. SampleRole and SampleRoom are the
 * records that HandRoleBytes and HandRoomBytes spell out, and each pair must be changed together.
 * The other tests cover null runs, list capacity, round trips, null members, refused files and
 * damaged bytes. A failed decode returns an empty optional and gives its reason through the error
 * argument.
 */
#include <gtest/gtest.h>

#include "foundation/save/NrbfBytes.h"
#include "foundation/save/NrbfReader.h"
#include "foundation/save/NrbfWriter.h"
#include "foundation/save/SaveRecordCodec.h"

namespace foundation {
namespace {

using test::NrbfBytes;

const std::string kLibrary = "Dollhouse, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string kIntList =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";
// Built from kLibrary, so it must stay below it: globals in one source file are initialised from
// top to bottom.
const std::string kItemList = "System.Collections.Generic.List`1[[LocalRoomDataItem, " + kLibrary + "]]";

// The five ids match the defaults of HandRole and the numbers written out in HandRoleBytes.
LocalRoleData SampleRole() {
  LocalRoleData role;
  role.SaveNameID = 3;
  role.BodyColor = 2;
  role.HairColor = "ff8800";
  role.NickName = "Mia";
  role.roleData = {101, 205, 307, 410, 512};
  return role;
}

// Variations of a doll file, for the cases the decoder must refuse.
struct HandRole {
  // The type code written for SaveNameID. With 9 the value also takes eight bytes instead of four,
  // so the file stays well formed and only the type is wrong.
  std::uint8_t saveNameType = 8;  // Int32
  // False leaves out the member's name, type and value together and lowers the member count from 5
  // to 4, so the rest of the file still lines up.
  bool withSaveNameID = true;
  // Changes only the list's _size. The backing array keeps its eight slots, so 9 is the first size
  // that cannot fit.
  std::int32_t listSize = 5;
};

// A doll file field by field, as .NET's BinaryFormatter lays it out: the
// root (id 1) after its library (id 2), its strings inline (ids 3, 4), the
// list it refers to (id 5), then the list's backing array (id 6) with the
// capacity of five single adds.
std::vector<std::uint8_t> HandRoleBytes(const HandRole& variant = {}) {
  NrbfBytes b;
  b.Header(1).Library(2, kLibrary);
  b.U8(5).I32(1).Str("LocalRoleData").I32(variant.withSaveNameID ? 5 : 4);
  b.Str("BodyColor").Str("HairColor").Str("NickName").Str("roleData");
  if (variant.withSaveNameID) b.Str("SaveNameID");
  // One kind per member, in the order of the names: number, string, string, system class.
  // SaveNameID, if present, adds another number.
  b.U8s({0, 1, 1, 3});
  if (variant.withSaveNameID) b.U8(0);
  // Details follow only for the kinds that need them: Int32 for BodyColor, the class name for
  // roleData, then the type of SaveNameID. The two strings have none.
  b.U8(8).Str(kIntList);
  if (variant.withSaveNameID) b.U8(variant.saveNameType);
  b.I32(2);                      // library
  b.I32(2);                      // BodyColor
  b.U8(6).I32(3).Str("ff8800");  // HairColor
  b.U8(6).I32(4).Str("Mia");     // NickName
  b.U8(9).I32(5);                // roleData
  if (variant.withSaveNameID) {
    b.I32(3);                                 // SaveNameID
    if (variant.saveNameType == 9) b.I32(0);  // the upper half of an Int64
  }
  // The list's three members are an array of primitives and two numbers, each with Int32 as its
  // detail.
  b.U8(4).I32(5).Str(kIntList).I32(3).Str("_items").Str("_size").Str("_version").U8s({7, 0, 0}).U8s({8, 8, 8});
  // A reference to array 6, then _size, then _version, which is 5 because each add raises it by
  // one.
  b.U8(9).I32(6).I32(variant.listSize).I32(5);
  // Eight Int32 values with no record around each. The three spare slots are written as plain
  // zeros, whereas the room's array of objects fills its spare slots with a null run.
  b.U8(15).I32(6).I32(8).U8(8);
  for (std::int32_t id : {101, 205, 307, 410, 512, 0, 0, 0}) b.I32(id);
  return b.End().Bytes();
}

// The two items differ in every field, so swapped or skipped fields show up. One text is empty and
// must be written as a string, not as null; the other is not ASCII, so its length prefix counts
// UTF-8 bytes rather than characters.
LocalRoomData SampleRoom() {
  LocalRoomData room;
  room.SaveNameID = 0;
  room.BGID = 11024;
  room.localRoomDataItems = {
      {{3}, 10.5f, -20.0f, RoomMoveType::Body, 3, "", 1.25f, true},
      {{0}, 0.0f, 300.0f, RoomMoveType::Chat, 40021, "你好", 0.8f, false},
  };
  return room;
}

// The room with two items: root 1, library 2, list 3, array 4 (capacity 4,
// so a run of two nulls), items 5 and 6. Each item's enum is a value type
// written inline with a negative id, and its text takes the id after that.
// The second item and its enum are ClassWithId records.
std::vector<std::uint8_t> HandRoomBytes() {
  NrbfBytes b;
  b.Header(1).Library(2, kLibrary);
  b.U8(5).I32(1).Str("LocalRoomData").I32(3).Str("BGID").Str("localRoomDataItems").Str("SaveNameID");
  b.U8s({0, 3, 0}).U8(8).Str(kItemList).U8(8).I32(2);
  b.I32(11024).U8(9).I32(3).I32(0);
  // Here _items is an array of a class from the save's own library, so its detail is a class name
  // and library id 2 instead of a primitive type.
  b.U8(4).I32(3).Str(kItemList).I32(3).Str("_items").Str("_size").Str("_version").U8s({4, 0, 0});
  b.Str("LocalRoomDataItem[]").I32(2).U8s({8, 8});
  b.U8(9).I32(4).I32(2).I32(2);
  b.U8(7).I32(4).U8(0).I32(1).I32(4).U8(4).Str("LocalRoomDataItem").I32(2);
  // References to items 5 and 6, then a run of two nulls: together the four slots of the array.
  b.U8(9).I32(5).U8(9).I32(6).U8(13).U8(2);

  b.U8(5).I32(5).Str("LocalRoomDataItem").I32(8);
  // The item's own fields come first and SaveNameID last, though the C++ initialiser puts it
  // first. The 3 that opens the first item in SampleRoom therefore closes its record below.
  for (const char* name : {"posX", "posY", "type", "ID", "Text", "scale", "isTurn", "SaveNameID"}) b.Str(name);
  // Eight kinds, then the details in the same order: two floats, the enum's class and library,
  // Int32, float, Boolean, Int32. Text is skipped because strings carry no detail. The final 2 is
  // the item's own library.
  b.U8s({0, 0, 4, 0, 1, 0, 0, 0}).U8s({11, 11}).Str("RoomMoveType").I32(2).U8s({8, 11, 1, 8}).I32(2);
  b.F32(10.5f).F32(-20.0f);
  // The enum is a small class with one Int32 member, value__; the closing 1 is RoomMoveType::Body.
  b.U8(5).I32(-7).Str("RoomMoveType").I32(1).Str("value__").U8(0).U8(8).I32(2).I32(1);
  b.I32(3).U8(6).I32(8).Str("").F32(1.25f).U8(1).I32(3);

  // Object 6 takes its names and types from object 5, so only the values follow.
  b.U8(1).I32(6).I32(5);
  b.F32(0.0f).F32(300.0f);
  // Likewise enum -9 reuses the description of -7 and adds only its value, 4 for Chat.
  b.U8(1).I32(-9).I32(-7).I32(4);
  b.I32(40021).U8(6).I32(10).Str("你好").F32(0.8f).U8(0).I32(0);
  return b.End().Bytes();
}

// Encoding and decoding are each held against the handmade bytes. A round trip alone would miss a
// mistake made the same way in both directions.
TEST(SaveRecordCodecTest, DollFileIsWhatDotNetWrites) {
  EXPECT_EQ(SaveRecordCodec::Encode(SampleRole()), HandRoleBytes());
  std::string error;
  EXPECT_EQ(SaveRecordCodec::DecodeRole(HandRoleBytes(), error), SampleRole()) << error;
}

TEST(SaveRecordCodecTest, RoomFileIsWhatDotNetWrites) {
  EXPECT_EQ(SaveRecordCodec::Encode(SampleRoom()), HandRoomBytes());
  std::string error;
  EXPECT_EQ(SaveRecordCodec::DecodeRoom(HandRoomBytes(), error), SampleRoom()) << error;
}

// No nulls write nothing and a single one has its own record. Up to 255 the count fits one byte;
// 256 needs the form with a four-byte count, low byte first: 0, 1, 0, 0.
TEST(SaveRecordCodecTest, NullRunsTakeTheFormDotNetWrites) {
  struct Case {
    std::int32_t count;
    std::vector<std::uint8_t> bytes;
  };
  for (const Case& c :
       {Case{0, {}}, Case{1, {10}}, Case{2, {13, 2}}, Case{255, {13, 255}}, Case{256, {14, 0, 1, 0, 0}}}) {
    NrbfWriter writer;
    writer.Nulls(c.count);
    std::vector<std::uint8_t> bytes = writer.Finish();
    bytes.pop_back();  // MessageEnd
    EXPECT_EQ(bytes, c.bytes) << c.count;
  }
}

// A list's backing array grows as .NET's List<T> does under single adds.
TEST(SaveRecordCodecTest, ListCapacityFollowsSingleAdds) {
  struct Case {
    std::size_t size;
    std::int32_t capacity;
  };
  // The first add makes room for 4 and a full array doubles. Size 4 still fits, 5 gives 8, and 513
  // is one past 512 and gives 1024.
  for (const Case& c : {Case{0, 0}, Case{1, 4}, Case{3, 4}, Case{4, 4}, Case{5, 8}, Case{513, 1024}}) {
    SCOPED_TRACE(c.size);
    LocalRoomData room;
    for (std::size_t i = 0; i < c.size; ++i) {
      room.localRoomDataItems.push_back({{0}, 1.0f * i, 2.0f, RoomMoveType::Word, static_cast<int>(i), "w", 1, false});
    }
    LocalRoleData role;
    role.roleData.assign(c.size, 7);
    for (const auto& bytes : {SaveRecordCodec::Encode(room), SaveRecordCodec::Encode(role)}) {
      std::string error;
      // The raw object graph is read because a decoded record no longer shows the capacity.
      auto graph = NrbfReader::Read(bytes, &SaveRecordCodec::IsSaveClass, error);
      ASSERT_TRUE(graph) << error;
      const NrbfArray* items = nullptr;
      for (const auto& object : graph->Objects()) {
        // Each record has a single list, so the one array in the graph is its backing array.
        if (const auto* array = std::get_if<NrbfArray>(&object.body)) items = array;
      }
      // Even an empty list must bring an array, with a count of 0.
      ASSERT_NE(items, nullptr);
      EXPECT_EQ(items->count, c.capacity);
    }
    // Decoding has to stop at the list's size: five items come back as five, without the three
    // spare slots.
    std::string error;
    EXPECT_EQ(SaveRecordCodec::DecodeRoom(SaveRecordCodec::Encode(room), error), room) << error;
    EXPECT_EQ(SaveRecordCodec::DecodeRole(SaveRecordCodec::Encode(role), error), role) << error;
  }
}

// The untouched first role and room cover default values and empty lists.
TEST(SaveRecordCodecTest, RoundTrips) {
  std::vector<LocalRoleData> roles(3);
  roles[1] = SampleRole();
  roles[2].SaveNameID = -1;
  // Each prefix byte carries seven bits of the length, so 127 is the most that one byte can hold.
  roles[2].NickName = std::string(300, 'n');  // a two-byte length prefix
  roles[2].roleData = {-5, 0, 2147483647};
  for (const auto& role : roles) {
    std::string error;
    EXPECT_EQ(SaveRecordCodec::DecodeRole(SaveRecordCodec::Encode(role), error), role) << error;
  }

  std::vector<LocalRoomData> rooms(2);
  rooms[1] = SampleRoom();
  // One item of each move type, so every enum value passes through the codec, added to the two
  // items of the sample.
  for (RoomMoveType type :
       {RoomMoveType::Body, RoomMoveType::Bg, RoomMoveType::Decorate, RoomMoveType::Chat, RoomMoveType::Word}) {
    rooms[1].localRoomDataItems.push_back({{5}, -1.5f, 2.5f, type, 7, "text", 2.0f, true});
  }
  for (const auto& room : rooms) {
    std::string error;
    EXPECT_EQ(SaveRecordCodec::DecodeRoom(SaveRecordCodec::Encode(room), error), room) << error;
  }
}

// .NET writes null strings and a never-created list as ObjectNull.
TEST(SaveRecordCodecTest, NullMembersReadAsEmpty) {
  NrbfBytes b;
  b.Header(1).Library(2, "Other, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
  b.U8(5).I32(1).Str("LocalRoleData").I32(5).Str("BodyColor").Str("HairColor").Str("NickName").Str("roleData");
  b.Str("SaveNameID").U8s({0, 1, 1, 3, 0}).U8(8).Str(kIntList).U8(8).I32(2);
  // BodyColor is 4, then HairColor, NickName and roleData are null, and SaveNameID is 9. The
  // library name above differs from kLibrary and must not matter.
  b.I32(4).U8(10).U8(10).U8(10).I32(9).End();
  std::string error;
  auto role = SaveRecordCodec::DecodeRole(b.Bytes(), error);
  ASSERT_TRUE(role) << error;
  EXPECT_EQ(role->SaveNameID, 9);
  EXPECT_EQ(role->BodyColor, 4);
  EXPECT_EQ(role->HairColor, "");
  EXPECT_EQ(role->NickName, "");
  EXPECT_TRUE(role->RoleDataIDList().empty());

  NrbfBytes room;
  room.Header(1).Library(2, kLibrary);
  room.U8(5).I32(1).Str("LocalRoomData").I32(3).Str("BGID").Str("localRoomDataItems").Str("SaveNameID");
  room.U8s({0, 3, 0}).U8(8).Str(kItemList).U8(8).I32(2).I32(11024).U8(10).I32(0).End();
  auto decoded = SaveRecordCodec::DecodeRoom(room.Bytes(), error);
  ASSERT_TRUE(decoded) << error;
  EXPECT_EQ(decoded->BGID, 11024);
  EXPECT_TRUE(decoded->localRoomDataItems.empty());
}

TEST(SaveRecordCodecTest, RefusesOtherRecordsAndInconsistentFiles) {
  NrbfBytes foreign;
  // A well-formed class without members, so its name is the only ground for refusal.
  foreign.Header(1).Library(2, kLibrary).U8(5).I32(1).Str("Evil.Payload").I32(0).I32(2).End();
  NrbfBytes itemMissing;  // a room list of size 1 whose array holds only nulls
  itemMissing.Header(1).Library(2, kLibrary);
  itemMissing.U8(5).I32(1).Str("LocalRoomData").I32(3).Str("BGID").Str("localRoomDataItems").Str("SaveNameID");
  itemMissing.U8s({0, 3, 0}).U8(8).Str(kItemList).U8(8).I32(2).I32(1).U8(9).I32(3).I32(0);
  itemMissing.U8(4).I32(3).Str(kItemList).I32(3).Str("_items").Str("_size").Str("_version").U8s({4, 0, 0});
  itemMissing.Str("LocalRoomDataItem[]").I32(2).U8s({8, 8}).U8(9).I32(4).I32(1).I32(1);
  // The array has four slots, all covered by one null run, while the list claims one item; slot 0
  // is therefore a null where an item is due.
  itemMissing.U8(7).I32(4).U8(0).I32(1).I32(4).U8(4).Str("LocalRoomDataItem").I32(2).U8(13).U8(4).End();

  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    bool asRoom;
    const char* error;
  };
  // Each file has one thing wrong, and the expected text is only part of the message, so a refusal
  // for another reason fails the test while added context does not.
  const Case cases[] = {
      {"a room read as a doll", SaveRecordCodec::Encode(SampleRoom()), false, "holds LocalRoomData, not LocalRoleData"},
      {"a doll read as a room", SaveRecordCodec::Encode(SampleRole()), true, "holds LocalRoleData, not LocalRoomData"},
      {"a foreign class", foreign.Bytes(), false, "class Evil.Payload not allowed"},
      {"a member of another type", HandRoleBytes({.saveNameType = 9}), false, "SaveNameID has an unexpected type"},
      {"a missing member", HandRoleBytes({.withSaveNameID = false}), false, "has no member SaveNameID"},
      {"a list larger than its array", HandRoleBytes({.listSize = 9}), false, "list size 9 out of range"},
      {"a room item missing", itemMissing.Bytes(), true, "room item 0 missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    bool decoded = c.asRoom ? SaveRecordCodec::DecodeRoom(c.bytes, error).has_value()
                            : SaveRecordCodec::DecodeRole(c.bytes, error).has_value();
    EXPECT_FALSE(decoded);
    EXPECT_NE(error.find(c.error), std::string::npos) << "reason given: " << error;
  }
}

// Cut-off files read as nothing; a changed byte anywhere never crashes.
TEST(SaveRecordCodecTest, TruncatedAndCorruptedFiles) {
  const auto role = SaveRecordCodec::Encode(SampleRole());
  const auto room = SaveRecordCodec::Encode(SampleRoom());
  std::string error;
  // Runs from the empty file up to one byte short of the full one. The last length lacks only the
  // end record, so a file without it must be refused too.
  for (std::size_t length = 0; length < role.size(); ++length) {
    EXPECT_FALSE(SaveRecordCodec::DecodeRole(std::span(role.data(), length), error)) << length;
  }
  for (std::size_t length = 0; length < room.size(); ++length) {
    EXPECT_FALSE(SaveRecordCodec::DecodeRoom(std::span(room.data(), length), error)) << length;
  }
  for (std::size_t i = 0; i < room.size(); ++i) {
    // Flips the lowest bit, the highest bit and all eight, each of which surely changes the byte.
    // The results are ignored because a changed number can still decode into a valid, different
    // record.
    for (std::uint8_t flip : {0x01, 0x80, 0xFF}) {
      auto bytes = room;
      bytes[i] ^= flip;
      SaveRecordCodec::DecodeRoom(bytes, error);
      SaveRecordCodec::DecodeRole(bytes, error);
    }
  }
}

}  // namespace
}  // namespace foundation
