/*
 * Feeds ParseScript whole scripts as text and compares what comes back with literal values. One
 * script shows the accepted forms and how their arguments are split; a table of bad scripts pins
 * the exact error text. Both tests read the same result object, through its ok, error and
 * commands.
 */
#include <gtest/gtest.h>

#include "platform/driver/Script.h"

using namespace platform;
using K = ScriptCommand::Kind;

TEST(Script, ParsesEveryCommand) {
  auto r = ParseScript(
      "# demo\n"
      "tap DiceStartPanel:BG/Start\n"
      "tap-if /Canvas/Popup/Close\n"
      "drag RoomPanel:Content/My Doll 120 -40.5\n"
      "type Lily Rose\n"
      "\n"
      "wait 60\n"
      "frames 3\n"
      "screenshot title.png\n"
      "expect DressPanel:Role\n"
      "expect-missing DressPanel:Popup\n"
      "back\n"
      "quit\n");
  // Stops here on a parse error, because the checks below index into commands.
  ASSERT_TRUE(r.ok()) << r.error;
  ASSERT_EQ(r.commands.size(), 11u);
  EXPECT_EQ(r.commands[0].kind, K::Tap);
  EXPECT_EQ(r.commands[0].argument, "DiceStartPanel:BG/Start");
  EXPECT_EQ(r.commands[0].line, 2);
  // The two numbers come off the end, so the path may contain a space.
  EXPECT_EQ(r.commands[2].argument, "RoomPanel:Content/My Doll");
  EXPECT_FLOAT_EQ(r.commands[2].x, 120);
  EXPECT_FLOAT_EQ(r.commands[2].y, -40.5f);
  EXPECT_EQ(r.commands[3].argument, "Lily Rose");
  EXPECT_FLOAT_EQ(r.commands[4].x, 60);
  EXPECT_EQ(r.commands[5].count, 3);
  EXPECT_EQ(r.commands[9].kind, K::Back);
  EXPECT_EQ(r.commands[10].kind, K::Quit);
}

TEST(Script, ReportsTheFirstBadLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"tap A\njump B\n", "line 2: unknown command 'jump'"},
      {"wait soon", "line 1: expected: wait SECONDS"},
      {"wait -1", "line 1: expected: wait SECONDS"},
      {"frames 2.5", "line 1: expected: frames N"},
      {"drag A 10", "line 1: expected: drag PATH DX DY"},
      {"tap", "line 1: tap needs an argument"},
      {"quit now", "line 1: quit takes no argument"},
      {"back twice", "line 1: back takes no argument"},
  };
  for (const auto& c : cases) {
    auto r = ParseScript(c.text);
    EXPECT_EQ(r.error, c.error) << c.text;
    // One bad line rejects the whole script, even the good "tap A" before it.
    EXPECT_TRUE(r.commands.empty());
  }
}
