#pragma once
// The engine's stored settings: integers and strings under text keys, kept
// across runs in an SQLite file of the persistent-data folder. Every set is
// committed before it returns; reads come from memory.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// Raised when a value could not be written; the message is
// "Could not store preference value".
class StoreError : public std::runtime_error {
 public:
  StoreError() : std::runtime_error("Could not store preference value") {}
};

class Store {
 public:
  // Opens (or creates) the store file. A damaged file is moved aside, logged
  // and replaced by a fresh store.
  explicit Store(std::string filePath);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // Reading a key of the other kind, or a missing key, gives the default.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  using Value = std::variant<int, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  // Every key and its value.
  Values Snapshot() const;
  // Makes `values` the whole store in one transaction: a kill or a failure
  // leaves the old values or the new ones, never a mix. False (logged, the
  // old values kept) on failure.
  bool ReplaceAll(const Values& values);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
