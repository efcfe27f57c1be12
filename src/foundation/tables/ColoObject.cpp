/*
 * Builds the colour record's description from static constants, so every call returns the same
 * object.
 */
#include "foundation/tables/ColoObject.h"

namespace foundation {

const RecordInfo& ColoObject::Info() {
  static constexpr FieldInfo fields[] = {
      RECORD_BASE_FIELDS(ColoObject),
      RECORD_FIELD(ColoObject, type),
      RECORD_FIELD(ColoObject, colorLabel),
  };
  static constexpr RecordInfo info{fields};
  return info;
}

}  // namespace foundation
