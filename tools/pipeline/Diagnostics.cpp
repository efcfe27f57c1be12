/*
 * Turns each stored problem into its text form and writes the list in insertion order, one line
 * per entry, keeping the entries.
 */
#include "pipeline/Diagnostics.h"

namespace pipeline {

std::string Diagnostic::Text() const { return file + ":" + std::to_string(line) + ": " + reason; }

void Diagnostics::Add(std::string file, int line, std::string reason) {
  list_.push_back({std::move(file), line, std::move(reason)});
}

void Diagnostics::Print(std::ostream& out) const {
  for (const Diagnostic& d : list_) out << d.Text() << '\n';
}

}  // namespace pipeline
