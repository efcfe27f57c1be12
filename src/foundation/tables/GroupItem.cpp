/*
 * Lists suitId without the base fields, because this nested record has no key.
 */
#include "foundation/tables/GroupItem.h"

namespace foundation {

const RecordInfo& GroupItem::Info() {
  static constexpr FieldInfo fields[] = {
      RECORD_FIELD(GroupItem, suitId),
  };
  static constexpr RecordInfo info{fields};
  return info;
}

}  // namespace foundation
