#pragma once
// Play scripts: one command per line, run by the play driver headless or in
// a window. Blank lines and lines starting with '#' are skipped.
//   tap PATH | tap-if PATH | drag PATH DX DY | type TEXT | wait SECONDS
//   frames N | screenshot FILE | expect PATH | expect-missing PATH | drop FILE
//   quit
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ScriptCommand {
  enum class Kind { Tap, TapIf, Drag, Type, Wait, Frames, Screenshot, Expect, ExpectMissing, Back, Drop, Quit };
  Kind kind;
  std::string argument;  // path, text or file
  float x = 0, y = 0;    // drag distance, or the seconds of a wait in x
  int count = 0;         // frames
  int line = 0;
};

struct ScriptParseResult {
  std::vector<ScriptCommand> commands;
  std::string error;  // "line N: reason" when the script is bad
  bool ok() const { return error.empty(); }
};

ScriptParseResult ParseScript(std::string_view text);

}  // namespace platform
