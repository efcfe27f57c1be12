/*
 * Describes a book entry's fields, those of the base first, as one shared record description.
 */
#include "foundation/tables/BookJsonObject.h"

namespace foundation {

const RecordInfo& BookJsonObject::Info() {
  static constexpr FieldInfo fields[] = {
      RECORD_BASE_FIELDS(BookJsonObject),
      RECORD_FIELD(BookJsonObject, isSuit),
      RECORD_FIELD(BookJsonObject, group),
      RECORD_FIELD(BookJsonObject, AdvUnlockNum),
      RECORD_FIELD(BookJsonObject, istype),
      RECORD_FIELD(BookJsonObject, hairColor),
  };
  // Static because callers receive a reference that must outlive the call.
  static constexpr RecordInfo info{fields};
  return info;
}

}  // namespace foundation
