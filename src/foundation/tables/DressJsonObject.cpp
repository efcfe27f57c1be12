/*
 * Describes a dress item's fields, those of the base first, as one shared record description.
 */
#include "foundation/tables/DressJsonObject.h"

namespace foundation {

const RecordInfo& DressJsonObject::Info() {
  // Covers the members the struct itself declares, in their declared order; one added to the
  // header is not described until it is listed here too.
  static constexpr FieldInfo fields[] = {
      RECORD_BASE_FIELDS(DressJsonObject),
      RECORD_FIELD(DressJsonObject, BigEquipTypeID),
      RECORD_FIELD(DressJsonObject, isShowStore),
      RECORD_FIELD(DressJsonObject, SmallEquipType),
      RECORD_FIELD(DressJsonObject, layerIndex01),
      RECORD_FIELD(DressJsonObject, isNew),
      RECORD_FIELD(DressJsonObject, isUnlock),
      RECORD_FIELD(DressJsonObject, aminType),
      RECORD_FIELD(DressJsonObject, tim_Delay),
      RECORD_FIELD(DressJsonObject, num_frames),
      RECORD_FIELD(DressJsonObject, tim_frames),
      RECORD_FIELD(DressJsonObject, loop_Sum),
      RECORD_FIELD(DressJsonObject, colorId),
      RECORD_FIELD(DressJsonObject, namelang),
  };
  // Static because callers receive a reference that must outlive the call.
  static constexpr RecordInfo info{fields};
  return info;
}

}  // namespace foundation
