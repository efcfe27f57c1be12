/*
 * Describes the task record by a constant field table; a member left out of it would be missing
 * from the description.
 */
#include "foundation/tables/CollectTable.h"

namespace foundation {

const RecordInfo& CollectTable::Info() {
  static constexpr FieldInfo fields[] = {
      RECORD_BASE_FIELDS(CollectTable),
      RECORD_FIELD(CollectTable, type),
      RECORD_FIELD(CollectTable, task),
      RECORD_FIELD(CollectTable, nameId),
      RECORD_FIELD(CollectTable, param),
  };
  static constexpr RecordInfo info{fields};
  return info;
}

}  // namespace foundation
