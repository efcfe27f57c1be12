#pragma once
// The only way into the engine's stored settings. Adds integer lists on top,
// stored as the decimal texts of the elements joined by "," oldest first
// ("12,7,305"); an absent key is the empty list. Writes the store refuses
// raise platform::StoreError. Bind a store before the first use.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/SingleTon.h"

namespace platform {
class Store;
}

namespace foundation {

class PrefsData : public SingleTon<PrefsData> {
 public:
  void Bind(platform::Store& store);

  // Never writes.
  int GetInt(std::string_view key, int defaultValue);
  void SetInt(std::string_view key, int value);
  // An absent key gets the default stored under it.
  std::string GetString(std::string_view key, std::string_view defaultValue);
  void SetString(std::string_view key, std::string_view value);
  // Raises FormatError when a piece of the stored text is not a decimal int.
  std::vector<int> GetIntList(std::string_view key);
  // Appends one element; the same value may be appended twice.
  void SetList(std::string_view key, int addValue);
  void Delete(std::string_view key);
  bool HasKey(std::string_view key);

 private:
  platform::Store& store();

  platform::Store* store_ = nullptr;
};

}  // namespace foundation
