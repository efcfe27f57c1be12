/*
 * Builds a single static field list, shared by all callers, that maps the JSON members of a
 * prize-wheel segment onto its fields.
 */
#include "foundation/tables/TurnTable.h"

namespace foundation {

const RecordInfo& TurnTable::Info() {
  static constexpr FieldInfo fields[] = {
      RECORD_BASE_FIELDS(TurnTable),
      RECORD_FIELD(TurnTable, type),
      RECORD_FIELD(TurnTable, param),
      RECORD_FIELD(TurnTable, weight),
      RECORD_FIELD(TurnTable, pic),
      RECORD_FIELD(TurnTable, desc),
  };
  static constexpr RecordInfo info{fields};
  return info;
}

}  // namespace foundation
