#pragma once
// The fields every table record has: its integer id and its name, the keys
// of the tables keyed by integer and by text.
#include <string>

namespace foundation {

struct JsonBase {
  int ID = 0;
  std::string stringID;
};

}  // namespace foundation

// The JsonBase fields of record class R, first in every field list.
#define RECORD_BASE_FIELDS(R) RECORD_FIELD(R, ID), RECORD_FIELD(R, stringID)
