/*
 * Supplies the static field list that drives reading of a record; table members outside the list
 * are skipped.
 */
#include "foundation/tables/DiceDressTable.h"

namespace foundation {

const RecordInfo& DiceDressTable::Info() {
  static constexpr FieldInfo fields[] = {
      RECORD_BASE_FIELDS(DiceDressTable),
      RECORD_FIELD(DiceDressTable, BigEquipTypeID),
      RECORD_FIELD(DiceDressTable, prop_dressup),
  };
  static constexpr RecordInfo info{fields};
  return info;
}

}  // namespace foundation
