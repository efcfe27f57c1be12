// Writes seeds for the fuzz targets with the game's own writers: doll and
// room files into FOLDER/saves (an empty doll, a dressed and named one, an
// empty room and one with every kind of placed item) and the default
// "house_ads.json" into FOLDER/house_ads.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/save/SaveRecordCodec.h"
#include "platform/ads/HouseAdSettings.h"

namespace {

// A file that could not be opened leaves the stream in its failed state and the write then does
// nothing, so the one test of the stream at the end covers both failures.
bool Write(const std::string& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bool(file);
}
// Views the bytes as text without copying them and hands them to the overload above.
bool Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  return Write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/saves", ads = std::string(argv[1]) + "/house_ads";
  std::error_code error;
  // With an error code these calls do not throw, and a folder that already exists is no error. The
  // code is not looked at: a folder that could not be made shows as a failed write below.
  std::filesystem::create_directories(folder, error);
  std::filesystem::create_directories(ads, error);
  using foundation::SaveRecordCodec;

  foundation::LocalRoleData bare;
  bare.SaveNameID = 1;
  foundation::LocalRoleData dressed;
  dressed.SaveNameID = 12;
  dressed.BodyColor = 3;
  dressed.HairColor = "8A5A3C";
  dressed.NickName = "Princess Rosalind the Second 小公主";
  dressed.roleData = {20102, 20301, 20201, 21001, 21501, 21301};

  foundation::LocalRoomData empty;
  foundation::LocalRoomData room;
  room.BGID = 11024;
  const foundation::RoomMoveType kinds[] = {foundation::RoomMoveType::Body, foundation::RoomMoveType::Decorate,
                                            foundation::RoomMoveType::Chat, foundation::RoomMoveType::Word};
  int n = 0;
  for (foundation::RoomMoveType kind : kinds) {
    foundation::LocalRoomDataItem item;
    item.type = kind;
    // Only the Body item points at a doll: 12 is the SaveNameID of the dressed one above. The
    // others carry 0.
    item.SaveNameID = kind == foundation::RoomMoveType::Body ? 12 : 0;
    // n makes the four items differ: IDs 13001 to 13004, posX -250.5, -150.5, -50.5 and 49.5, and
    // the second and fourth turned.
    item.ID = 13001 + n;
    item.Text = kind == foundation::RoomMoveType::Chat ? "Hi! 你好" : "";
    item.posX = -250.5f + 100 * n;
    item.posY = 150.25f;
    item.scale = 0.8f;
    item.isTurn = n % 2 == 1;
    room.localRoomDataItems.push_back(item);
    ++n;
  }
  // The chain stops at the first failed write, so the later seeds are then not written and the
  // exit code is 1.
  const bool ok = Write(folder + "/BodySave_1.data", SaveRecordCodec::Encode(bare)) &&
                  Write(folder + "/BodySave_12.data", SaveRecordCodec::Encode(dressed)) &&
                  Write(folder + "/RoomSave_empty.data", SaveRecordCodec::Encode(empty)) &&
                  Write(folder + "/RoomSave_0.data", SaveRecordCodec::Encode(room)) &&
                  Write(ads + "/house_ads.json", platform::ads::HouseAdSettings::Defaults().ToJson());
  if (!ok) std::fprintf(stderr, "could not write the seeds into %s\n", folder.c_str());
  return ok ? 0 : 1;
}
