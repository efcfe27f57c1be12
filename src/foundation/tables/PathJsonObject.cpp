/*
 * Describes a category row to the table reader; a fractional DeleteID or lockTab, such as 1.5,
 * rejects the whole row.
 */
#include "foundation/tables/PathJsonObject.h"

namespace foundation {

const RecordInfo& PathJsonObject::Info() {
  static constexpr FieldInfo fields[] = {
      RECORD_BASE_FIELDS(PathJsonObject),
      RECORD_FIELD(PathJsonObject, path),
      RECORD_FIELD(PathJsonObject, DeleteID),
      RECORD_FIELD(PathJsonObject, picName),
      RECORD_FIELD(PathJsonObject, lockTab),
  };
  static constexpr RecordInfo info{fields};
  return info;
}

}  // namespace foundation
