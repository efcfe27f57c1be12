/*
 * Describes a suit to the table reader; group must be a JSON object, read through GroupItem's own
 * field list.
 */
#include "foundation/tables/SuitJsonObject.h"

namespace foundation {

const RecordInfo& SuitJsonObject::Info() {
  static constexpr FieldInfo fields[] = {
      RECORD_BASE_FIELDS(SuitJsonObject),
      RECORD_FIELD(SuitJsonObject, namelang),
      RECORD_FIELD(SuitJsonObject, isNew),
      RECORD_FIELD(SuitJsonObject, group),
  };
  static constexpr RecordInfo info{fields};
  return info;
}

}  // namespace foundation
