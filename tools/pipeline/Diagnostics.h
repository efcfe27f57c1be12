#pragma once
// Collects content problems, each with its source file and line, and prints
// them as "<file>:<line>: <reason>" so an editor can jump to the spot.
#include <ostream>
#include <string>
#include <vector>

namespace pipeline {

struct Diagnostic {
  std::string file;
  int line = 0;
  std::string reason;
  std::string Text() const;
};

class Diagnostics {
 public:
  void Add(std::string file, int line, std::string reason);
  bool empty() const { return list_.empty(); }
  const std::vector<Diagnostic>& all() const { return list_; }
  // One line per problem, in the order found.
  void Print(std::ostream& out) const;

 private:
  std::vector<Diagnostic> list_;
};

}  // namespace pipeline
