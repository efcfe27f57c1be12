#pragma once
// The engine's stored settings: integers and strings under text keys, kept
// across runs in an SQLite file of the persistent-data folder. Every set is
// committed before it returns; reads come from memory. A set the file
// refuses (full disk, read-only file or folder, no store at all) still takes
// effect in memory for the session and is logged once per key; keepsWrites()
// then turns false, so the game can tell the player.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class Store {
 public:
  // Opens (or creates) the store file. Only a file that is not a database,
  // is malformed or holds a prefs table of another shape is moved aside
  // (logged) and replaced by a fresh store; any other failure leaves the
  // file as it is and reads what it can from it. Links standing where the
  // file or its logs go are moved aside first, and the file is never opened
  // through one.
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

  // False once a set or delete could not be written to the file, or from
  // the start when the file cannot be written at all.
  bool keepsWrites() const;
  // True when a store file was there but could not be used and a fresh one
  // was begun (the old one kept beside it), so the game can say so.
  bool startedOver() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
