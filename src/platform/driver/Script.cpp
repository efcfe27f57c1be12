/*
 * Turns the text of a play script into a list of commands, or into one error naming the line at
 * fault. ParseScript cuts the text into lines, splits each into a command word and the rest, looks
 * the word up in a table and checks the rest as that command needs. Numbers must fill their whole
 * field, so a slip is refused before any step is run.
 */
#include "platform/driver/Script.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <map>

namespace platform {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// strtof, as the web's standard library has no from_chars for floats; the
// game never changes the C locale, so the decimal point is always '.'.
std::optional<float> ParseFloat(std::string_view s) {
  // strtof itself would skip leading white space and take a plus sign; both are refused here.
  if (s.empty() || s.front() == '+' || std::isspace(static_cast<unsigned char>(s.front()))) return std::nullopt;
  const std::string text(s);
  char* end = nullptr;
  errno = 0;
  const float v = std::strtof(text.c_str(), &end);
  // ERANGE is a value out of a float's range; an end short of the text means leftovers, as in
  // "1.5s".
  if (errno == ERANGE || end != text.c_str() + text.size()) return std::nullopt;
  return v;
}

// Splits "PATH DX DY" from the right, so paths may contain spaces.
bool SplitDrag(std::string_view rest, ScriptCommand& c) {
  // For "Shop:Big Button 40 -10" the last space gives dy -10, the one before it dx 40, and what is
  // left is the path "Shop:Big Button".
  std::size_t b = rest.rfind(' ');
  if (b == std::string_view::npos) return false;
  auto dy = ParseFloat(rest.substr(b + 1));
  rest = Trim(rest.substr(0, b));
  std::size_t a = rest.rfind(' ');
  if (a == std::string_view::npos || !dy) return false;
  auto dx = ParseFloat(rest.substr(a + 1));
  if (!dx) return false;
  c.argument = std::string(Trim(rest.substr(0, a)));
  c.x = *dx;
  c.y = *dy;
  return !c.argument.empty();
}

}  // namespace

ScriptParseResult ParseScript(std::string_view text) {
  using K = ScriptCommand::Kind;
  static const std::map<std::string_view, K> kWords = {
      {"tap", K::Tap},          {"tap-if", K::TapIf},   {"drag", K::Drag},
      {"type", K::Type},        {"wait", K::Wait},      {"frames", K::Frames},
      {"screenshot", K::Screenshot}, {"expect", K::Expect}, {"expect-missing", K::ExpectMissing},
      {"back", K::Back},        {"drop", K::Drop},      {"quit", K::Quit}};
  ScriptParseResult result;
  int lineNumber = 0;
  while (!text.empty()) {
    std::size_t nl = text.find('\n');
    // On a last line without a break nl is npos, and substr takes all that is left.
    std::string_view line = Trim(text.substr(0, nl));
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    // Counted before blank lines and comments are skipped, so errors name the line as an editor
    // shows it.
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    std::size_t space = line.find(' ');
    std::string_view word = line.substr(0, space);
    std::string_view rest = space == std::string_view::npos ? std::string_view{} : Trim(line.substr(space + 1));
    auto it = kWords.find(word);
    auto fail = [&](const std::string& why) {
      result.error = "line " + std::to_string(lineNumber) + ": " + why;
      // A bad script yields no commands at all, not the part before the error.
      result.commands.clear();
      return result;
    };
    if (it == kWords.end()) return fail("unknown command '" + std::string(word) + "'");
    ScriptCommand c{it->second, {}, 0, 0, 0, lineNumber};
    switch (c.kind) {
      case K::Quit:
      case K::Back:
        if (!rest.empty()) return fail(std::string(word) + " takes no argument");
        break;
      case K::Drag:
        if (!SplitDrag(rest, c)) return fail("expected: drag PATH DX DY");
        break;
      case K::Wait: {
        auto seconds = ParseFloat(rest);
        if (!seconds || *seconds < 0) return fail("expected: wait SECONDS");
        c.x = *seconds;
        break;
      }
      case K::Frames: {
        int n = 0;
        // from_chars takes a minus sign and stops at the first character that is no digit, so "-3"
        // and "12x" are caught by the checks on n and end.
        auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
        if (rest.empty() || ec != std::errc() || end != rest.data() + rest.size() || n < 0)
          return fail("expected: frames N");
        c.count = n;
        break;
      }
      case K::Type:
        c.argument = std::string(rest);  // may be empty: types nothing
        break;
      default:
        if (rest.empty()) return fail(std::string(word) + " needs an argument");
        c.argument = std::string(rest);
    }
    result.commands.push_back(std::move(c));
  }
  return result;
}

}  // namespace platform
