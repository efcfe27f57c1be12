/*
 * Turns the argument list into launch options in one left-to-right pass that stops at the first
 * error. Switches set a flag, options with a value copy the next argument into their field, and
 * the screen size goes through its own parser. Options read before an error stay in the result, so
 * callers must look at the error text first.
 */
#include "platform/driver/LaunchOptions.h"

#include <charconv>

namespace platform {

const char* const kLaunchUsage =
    "usage: dollhouse [--headless] [--debug] [--data-dir DIR] [--content-dir DIR] [--lang CODE] [--region XX]\n"
    "                 [--screen WxH] [--script FILE] [--screenshot-dir DIR]\n"
    "                 [--export FILE] [--import FILE]\n";

namespace {
// "800x600" splits at index 3 into 800 and 600. Both end pointers must reach the end of their
// part, so "800x600px" is refused, and each side must lie between 64 and 16384.
std::optional<Vec2> ParseSize(const std::string& text) {
  std::size_t x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  int w = 0, h = 0;
  auto r1 = std::from_chars(text.data(), text.data() + x, w);
  auto r2 = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
  if (r1.ec != std::errc() || r1.ptr != text.data() + x || r2.ec != std::errc() ||
      r2.ptr != text.data() + text.size() || w < 64 || h < 64 || w > 16384 || h > 16384)
    return std::nullopt;
  return Vec2{float(w), float(h)};
}
}  // namespace

LaunchParseResult ParseLaunchOptions(const std::vector<std::string>& args) {
  LaunchParseResult r;
  LaunchOptions& o = r.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--headless") {
      o.headless = true;
      continue;
    }
    if (a == "--debug") {
      o.debug = true;
      continue;
    }
    std::string* target = a == "--data-dir"         ? &o.dataDir
                          : a == "--content-dir"    ? &o.contentDir
                          : a == "--lang"           ? &o.lang
                          : a == "--region"         ? &o.region
                          : a == "--script"         ? &o.script
                          : a == "--screenshot-dir" ? &o.screenshotDir
                          : a == "--export"         ? &o.exportFile
                          : a == "--import"         ? &o.importFile
                                                    : nullptr;
    if (!target && a != "--screen") {
      r.error = "unknown option " + a;
      return r;
    }
    // A value can't begin with "--": "--lang --debug" reports that --lang needs a value instead of
    // taking the next flag as a language.
    if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
      r.error = a + " needs a value";
      return r;
    }
    const std::string& value = args[++i];
    if (target) {
      *target = value;
    } else if (!(o.screen = ParseSize(value))) {
      r.error = "--screen wants WIDTHxHEIGHT, got " + value;
      return r;
    }
  }
  return r;
}

}  // namespace platform
