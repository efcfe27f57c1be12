/*
 * Describes a room item to the table reader, which accepts true, false or a number for each of the
 * three flags.
 */
#include "foundation/tables/RoomJsonObject.h"

namespace foundation {

const RecordInfo& RoomJsonObject::Info() {
  static constexpr FieldInfo fields[] = {
      RECORD_BASE_FIELDS(RoomJsonObject),
      RECORD_FIELD(RoomJsonObject, categoryId),
      RECORD_FIELD(RoomJsonObject, isShow),
      RECORD_FIELD(RoomJsonObject, isNew),
      RECORD_FIELD(RoomJsonObject, isUnlock),
  };
  static constexpr RecordInfo info{fields};
  return info;
}

}  // namespace foundation
