/*
 * Builds the static field list that ties a wish item's JSON members to the struct fields of the
 * same names.
 */
#include "foundation/tables/WishItemTable.h"

namespace foundation {

const RecordInfo& WishItemTable::Info() {
  static constexpr FieldInfo fields[] = {
      RECORD_BASE_FIELDS(WishItemTable),
      RECORD_FIELD(WishItemTable, BigEquipTypeID),
      RECORD_FIELD(WishItemTable, rareList),
      RECORD_FIELD(WishItemTable, appearWeek),
  };
  static constexpr RecordInfo info{fields};
  return info;
}

}  // namespace foundation
