#pragma once
// The "global" table's parameters that the game reads, each checked to
// exist and to parse in the form the game reads it (an integer, or
// integers joined by "#").
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "pipeline/ContentTables.h"
#include "pipeline/Diagnostics.h"

namespace pipeline {

class GlobalKeys {
 public:
  // `taskBoxes`: how many reward boxes the task screen has, each reading
  // the key "task" + its number.
  static GlobalKeys Check(const ContentTables& tables, size_t taskBoxes, Diagnostics& out);

  std::optional<long long> Int(const std::string& key) const;
  // The ids of a "#" list; empty when absent or bad (already reported).
  std::vector<long long> List(const std::string& key) const;
  // The line of the key's record, for messages about its value.
  int Line(const std::string& key) const;
  const std::string& file() const { return file_; }

  static const std::vector<std::string>& IntKeys();
  static std::vector<std::string> ListKeys(size_t taskBoxes);
  // The keys whose lists are ids of the sign-in reward table: "1day" ..
  // "7day" and "task1" .. "task" + taskBoxes.
  static std::vector<std::string> RewardKeys(size_t taskBoxes);
  size_t taskBoxes() const { return taskBoxes_; }

 private:
  std::string file_;
  size_t taskBoxes_ = 0;
  std::map<std::string, long long> ints_;
  std::map<std::string, std::vector<long long>> lists_;
  std::map<std::string, int> lines_;
};

}  // namespace pipeline
