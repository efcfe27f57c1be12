// app_icons <icon.svg> <folder>
// Writes the web app's icons (pipeline/AppIcons.h) into the folder.
#include <iostream>

#include "pipeline/AppIcons.h"

// As for content_build: fontconfig, reached through librsvg, keeps its
// configuration for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: app_icons <icon.svg> <folder>\n";
    return 2;
  }
  try {
    pipeline::AppIcons::Write(argv[1], argv[2]);
  } catch (const std::exception& e) {
    std::cerr << argv[1] << ":1: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
