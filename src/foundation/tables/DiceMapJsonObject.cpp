/*
 * Supplies the field list through which the table reader fills a board tile from one JSON line.
 */
#include "foundation/tables/DiceMapJsonObject.h"

namespace foundation {

const RecordInfo& DiceMapJsonObject::Info() {
  // Names match exactly, including case, so maxValue and Value are separate keys and a "value"
  // member is ignored.
  static constexpr FieldInfo fields[] = {
      RECORD_BASE_FIELDS(DiceMapJsonObject),
      RECORD_FIELD(DiceMapJsonObject, gridType),
      RECORD_FIELD(DiceMapJsonObject, awardType),
      RECORD_FIELD(DiceMapJsonObject, name),
      RECORD_FIELD(DiceMapJsonObject, maxValue),
      RECORD_FIELD(DiceMapJsonObject, Value),
      RECORD_FIELD(DiceMapJsonObject, ceiling),
      RECORD_FIELD(DiceMapJsonObject, adlanguage),
      RECORD_FIELD(DiceMapJsonObject, language),
      RECORD_FIELD(DiceMapJsonObject, group),
  };
  static constexpr RecordInfo info{fields};
  return info;
}

}  // namespace foundation
