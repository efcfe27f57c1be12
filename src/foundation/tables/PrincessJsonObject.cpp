/*
 * Describes a doll row to the table reader; Princess is stored as text, with no parsing of its
 * content.
 */
#include "foundation/tables/PrincessJsonObject.h"

namespace foundation {

const RecordInfo& PrincessJsonObject::Info() {
  static constexpr FieldInfo fields[] = {
      RECORD_BASE_FIELDS(PrincessJsonObject),
      RECORD_FIELD(PrincessJsonObject, namelang),
      RECORD_FIELD(PrincessJsonObject, Princess),
  };
  static constexpr RecordInfo info{fields};
  return info;
}

}  // namespace foundation
