#pragma once
// Turns the save records into the MS-NRBF bytes .NET's BinaryFormatter writes
// for them, and reads such bytes back. Reading allows only the save classes
// and checks every member's name and type, so any other object graph, or a
// damaged one, is refused with a reason.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/save/LocalRoleData.h"
#include "foundation/save/LocalRoomData.h"

namespace foundation {

class SaveRecordCodec {
 public:
  // The library the record classes are written under.
  static constexpr std::string_view kLibraryName = "Dollhouse, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

  static std::vector<std::uint8_t> Encode(const LocalRoleData& role);
  static std::vector<std::uint8_t> Encode(const LocalRoomData& room);

  static std::optional<LocalRoleData> DecodeRole(std::span<const std::uint8_t> bytes, std::string& error);
  static std::optional<LocalRoomData> DecodeRoom(std::span<const std::uint8_t> bytes, std::string& error);

  // The four record classes, RoomMoveType, and the generic lists of int and
  // of LocalRoomDataItem (whatever library the element class came from).
  static bool IsSaveClass(std::string_view className);
};

}  // namespace foundation
