// content_lint <sources>
// Checks the content sources and prints each problem as
// "<file>:<line>: <reason>"; fails when there is any.
#include <iostream>

#include "pipeline/ContentLinter.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: content_lint <sources>\n";
    return 2;
  }
  try {
    const pipeline::Diagnostics problems = pipeline::ContentLinter::Lint(argv[1]);
    problems.Print(std::cerr);
    if (!problems.empty()) {
      std::cerr << "content_lint: " << problems.all().size() << " problem(s)\n";
      return 1;
    }
  } catch (const std::exception& e) {
    std::cerr << "content_lint: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
