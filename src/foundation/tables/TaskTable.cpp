/*
 * Lists the JSON members that fill a daily task record: the base fields and two language ids.
 */
#include "foundation/tables/TaskTable.h"

namespace foundation {

const RecordInfo& TaskTable::Info() {
  static constexpr FieldInfo fields[] = {
      RECORD_BASE_FIELDS(TaskTable),
      RECORD_FIELD(TaskTable, taskLangid),
      RECORD_FIELD(TaskTable, buttonLangid),
  };
  static constexpr RecordInfo info{fields};
  return info;
}

}  // namespace foundation
