/*
 * Describes a reward row to the table reader; BigEquipTypeID is a plain int here, not the
 * enumeration.
 */
#include "foundation/tables/SigninTable.h"

namespace foundation {

const RecordInfo& SigninTable::Info() {
  static constexpr FieldInfo fields[] = {
      RECORD_BASE_FIELDS(SigninTable),
      RECORD_FIELD(SigninTable, BigEquipTypeID),
  };
  static constexpr RecordInfo info{fields};
  return info;
}

}  // namespace foundation
