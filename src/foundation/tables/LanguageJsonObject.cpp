/*
 * Describes a text row to the table reader, which stores text with its JSON escapes already
 * decoded.
 */
#include "foundation/tables/LanguageJsonObject.h"

namespace foundation {

const RecordInfo& LanguageJsonObject::Info() {
  static constexpr FieldInfo fields[] = {
      RECORD_BASE_FIELDS(LanguageJsonObject),
      RECORD_FIELD(LanguageJsonObject, text),
  };
  static constexpr RecordInfo info{fields};
  return info;
}

}  // namespace foundation
