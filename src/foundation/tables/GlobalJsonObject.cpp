/*
 * Describes the record to the table reader; param1 must be quoted, since a bare 5 rejects the
 * line.
 */
#include "foundation/tables/GlobalJsonObject.h"

namespace foundation {

const RecordInfo& GlobalJsonObject::Info() {
  static constexpr FieldInfo fields[] = {
      RECORD_BASE_FIELDS(GlobalJsonObject),
      RECORD_FIELD(GlobalJsonObject, param1),
  };
  static constexpr RecordInfo info{fields};
  return info;
}

}  // namespace foundation
