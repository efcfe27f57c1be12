#pragma once
// What every save record has: its save number, which also names its file.

namespace foundation {

struct LocalData {
  int SaveNameID = 0;
  bool operator==(const LocalData&) const = default;
};

}  // namespace foundation
