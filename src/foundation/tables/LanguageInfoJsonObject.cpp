/*
 * Lets the table reader fill jsonName; a line without that member still loads and leaves it empty.
 */
#include "foundation/tables/LanguageInfoJsonObject.h"

namespace foundation {

const RecordInfo& LanguageInfoJsonObject::Info() {
  static constexpr FieldInfo fields[] = {
      RECORD_BASE_FIELDS(LanguageInfoJsonObject),
      RECORD_FIELD(LanguageInfoJsonObject, jsonName),
  };
  static constexpr RecordInfo info{fields};
  return info;
}

}  // namespace foundation
