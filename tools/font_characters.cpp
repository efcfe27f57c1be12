// font_characters <sources> <out.txt>
// Writes the characters the web build's font keeps (pipeline/FontCharacters.h)
// as UTF-8 text, for the subsetter.
#include <fstream>
#include <iostream>

#include "pipeline/FontCharacters.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: font_characters <sources> <out.txt>\n";
    return 2;
  }
  pipeline::Diagnostics problems;
  try {
    const auto sources = pipeline::ContentSources::Scan(argv[1], problems);
    const std::string text = pipeline::FontCharacters::Utf8(pipeline::FontCharacters::Collect(sources));
    std::ofstream out(argv[2], std::ios::binary);
    out << text;
    if (!out) {
      std::cerr << argv[2] << ": cannot write\n";
      return 1;
    }
  } catch (const std::exception& e) {
    std::cerr << "font_characters: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
