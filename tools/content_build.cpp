// content_build <sources> <content-folder> [--state FILE] [--font FILE] [--jobs N]
// Builds the game's content folder from its sources; prints each problem
// as "<file>:<line>: <reason>" and fails when there is any.
#include <chrono>
#include <iostream>
#include <string>
#include <thread>

#include "pipeline/ContentBuilder.h"

// Text in SVG art reaches fontconfig through librsvg; fontconfig keeps its
// configuration for the life of the process, which LeakSanitizer (in
// sanitizer builds) would report as a leak at exit.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

int main(int argc, char** argv) {
  pipeline::BuildOptions options;
  options.font = pipeline::ContentBuilder::kDefaultFont;
  for (const char* fallback : pipeline::ContentBuilder::kDefaultFallbackFonts) options.fallbackFonts.emplace_back(fallback);
  options.jobs = std::max(1u, std::thread::hardware_concurrency());
  int positional = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--state" && hasValue)
      options.state = argv[++i];
    else if (arg == "--font" && hasValue)
      options.font = argv[++i];
    else if (arg == "--jobs" && hasValue)
      options.jobs = unsigned(std::max(1, std::atoi(argv[++i])));
    else if (positional == 0 && ++positional)
      options.source = arg;
    else if (positional == 1 && ++positional)
      options.output = arg;
    else
      positional = 99;
  }
  if (positional != 2) {
    std::cerr << "usage: content_build <sources> <content-folder> [--state FILE] [--font FILE] [--jobs N]\n";
    return 2;
  }
  if (options.state.empty()) options.state = options.output.string() + ".state.json";

  const auto start = std::chrono::steady_clock::now();
  pipeline::Diagnostics problems;
  pipeline::BuildSummary summary;
  try {
    summary = pipeline::ContentBuilder::Build(options, problems);
  } catch (const std::exception& e) {
    std::cerr << "content_build: " << e.what() << '\n';
    return 1;
  }
  problems.Print(std::cerr);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << "content: " << summary.built << " built, " << summary.upToDate << " up to date, " << summary.removed
            << " removed in " << seconds << " s\n";
  return problems.empty() ? 0 : 1;
}
