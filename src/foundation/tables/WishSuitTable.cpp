/*
 * Builds two field lists, one for the suit and one for its nested item group, which lacks the base
 * fields because it does not derive from JsonBase.
 */
#include "foundation/tables/WishSuitTable.h"

namespace foundation {

const RecordInfo& WishSuitTable::SuitItem::Info() {
  static constexpr FieldInfo fields[] = {
      RECORD_FIELD(WishSuitTable::SuitItem, suitId),
  };
  static constexpr RecordInfo info{fields};
  return info;
}

const RecordInfo& WishSuitTable::Info() {
  static constexpr FieldInfo fields[] = {
      RECORD_BASE_FIELDS(WishSuitTable),
      RECORD_FIELD(WishSuitTable, name),
      RECORD_FIELD(WishSuitTable, group),
  };
  static constexpr RecordInfo info{fields};
  return info;
}

}  // namespace foundation
