/*
 * Lints scratch copies of the content fixture and compares the messages as text. The untouched
 * copy must give none, which makes it the baseline: the broken cases lay a few files over it, and
 * other tests edit the copy in place before linting. Table-driven cases look for each expected
 * message among those reported, while the size and fit tests keep one layout's messages and check
 * their number and order as well. Expected paths are written relative to the sources and turned
 * into the scratch folder's full paths before comparing.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "FixtureFolder.h"
#include "pipeline/ContentLinter.h"

using pipeline::ContentLinter;

namespace {

// Keeps the order of the diagnostics, which the tests comparing whole lists depend on. The strings
// are copies, so callers may loop over the result although the linter's own result is gone by
// then.
std::vector<std::string> Messages(const pipeline::Diagnostics& d) {
  std::vector<std::string> texts;
  for (const auto& item : d.all()) texts.push_back(item.Text());
  return texts;
}

// Comparing with an empty list rather than checking a flag makes a failure print the messages
// themselves. When this test fails, look here first: the broken cases start from the same files.
TEST(ContentLinter, GoodFixturePasses) {
  FixtureFolder folder;
  EXPECT_EQ(Messages(ContentLinter::Lint(folder.sources())), std::vector<std::string>());
}

// One broken fixture and the messages it must cause. The fixture's name is both its folder under
// fixtures/broken/ and, without dashes, the name of the test case.
struct BrokenCase {
  const char* fixture;
  std::vector<std::string> expected;  // each "<file>:<line>: <reason>", file relative to the sources
};

// Adds nothing to the base class; it only gives the parameterised suite its name and its parameter
// type.
class BrokenFixture : public testing::TestWithParam<BrokenCase> {};

// Checks that each expected message is present, not that it is the only one: one mistake may set
// off further messages, and these are let through. Order does not matter either.
TEST_P(BrokenFixture, FailsWithFileLineAndReason) {
  const BrokenCase& c = GetParam();
  FixtureFolder folder(c.fixture);
  const std::vector<std::string> messages = Messages(ContentLinter::Lint(folder.sources()));
  // The full text must match, so rewording a linter message means changing it here as well.
  // Putting the scratch folder in front of the whole message works because each one begins with
  // its relative path; a second path later in the message stays as written. A missing message does
  // not end the loop, so one run shows them all.
  for (const std::string& expected : c.expected)
    EXPECT_NE(std::find(messages.begin(), messages.end(), folder.Shown(expected)), messages.end())
        << "missing: " << expected << "\ngot:\n" << testing::PrintToString(messages);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenFixture,
    testing::Values(
        BrokenCase{"missing-sprite",
                   {"tables/deploy_dressup.json:8: item 20002: no picture '20002' (art/item/20002.svg)",
                    "tables/deploy_dressup.json:8: item 20002 highlight: no picture '20002light' (art/item/20002light.svg)",
                    "tables/deploy_dressup.json:8: item 20002 thumbnail: no sprite '20002' in sheet 'fronthair' "
                    "(art/thumb/fronthair/20002.svg or its thumbnailsOf)"}},
        BrokenCase{"duplicate-id", {"tables/deploy_book.json:4: duplicate ID 2 (first on line 3)"}},
        BrokenCase{"bad-line",
                   {"tables/total_color.json:2: not a JSON object: column 39: syntax error while parsing value - "
                    "invalid string: missing closing quote; last read: '\"F0C8A0}'"}},
        BrokenCase{"unknown-field", {"tables/deploy_room.json:2: unknown field 'categoryID' in table 'deploy_room'"}},
        BrokenCase{"bad-reference", {"tables/deploy_shopsuit.json:2: suit 5 group: no record 9 in table 'deploy_book'"}},
        // A room suit's entries hold room items, not dress items.
        BrokenCase{"bad-room-suit",
                   {"tables/deploy_book.json:6: book entry 5 (in suit 5): no record 7099 in table 'deploy_room'"}},
        BrokenCase{"missing-frame",
                   {"tables/deploy_dressup.json:6: item 150001 frame: no picture '150001_3' (art/item/150001_3.svg)"}},
        // The task layout has two reward boxes, so "task2" is read.
        BrokenCase{"global-keys",
                   {"tables/global.json:1: missing global key 'task2'",
                    "tables/global.json:18: global 'wishcostcoin': param1 \"1O0\" is not an integer",
                    "tables/global.json:15: global 'turntablereward': book suit 1 is the sign-in suit, which a reward "
                    "list cannot give (only advert suits are owned once granted)"}},
        // Sign-in days and task boxes give "signin" rows, which repeat their
        // item's category; the word gives book suits; one box per reward.
        BrokenCase{"daily-rewards",
                   {"tables/global.json:31: global 'task3': the task bar (layouts/TaskPanel.json BG/SliderBG/Slider) "
                    "has only 2 boxes",
                    "tables/global.json:23: global '2day': no record 30001 in table 'signin'",
                    "tables/global.json:20: global 'collectiontask': no record 9 in table 'deploy_book'",
                    "tables/signin.json:3: entry 20001: BigEquipTypeID differs from the item's category 2",
                    "tables/tasklist.json:2: 'taskLangid': text 10098 is missing from language table 'language_en'"}},
        // Odds lists and reward windows name a dress item in every language.
        BrokenCase{"dress-names",
                   {"tables/deploy_dressup.json:3: item 20001: 'namelang' must name its text",
                    "tables/deploy_dressup.json:4: 'namelang': text 10199 is missing from language table 'language_en'",
                    "tables/deploy_dressup.json:4: 'namelang': text 10199 is missing from language table 'language_cn'"}},
        // A word is drawn into its picture: one picture and thumbnail per language.
        BrokenCase{"word-art",
                   {"tables/deploy_room.json:4: room item 15001: no picture '15001_cn' (art/item/15001_cn.svg)",
                    "tables/deploy_room.json:4: room item 15001 thumbnail: no sprite '15001_cn' in sheet 'word' "
                    "(art/thumb/word/15001_cn.svg or its thumbnailsOf)"}},
        BrokenCase{"missing-text",
                   {"tables/draw.json:3: 'desc': text 10007 is missing from language table 'language_cn'"}},
        // Eight segments, keys 0 … 7, the rare one at 7, weights ≥ 0 adding up to something.
        BrokenCase{"bad-wheel",
                   {"tables/draw.json:2: segment 0: weight -2 is below 0",
                    "tables/draw.json:8: segment 7: the rare segment (type 3) must be at key 7",
                    "tables/draw.json:9: segment 9: the wheel's keys are 0..7",
                    "tables/draw.json:9: the wheel has no segment 5",
                    "tables/draw.json:9: the wheel's weights add up to nothing"}},
        BrokenCase{"layout-references",
                   {"layouts/TaskPanel.json:27: LanguageText: text 10099 is missing from language table 'language_en'",
                    "layouts/TaskPanel.json:27: LanguageText: text 10099 is missing from language table 'language_cn'",
                    "layouts/TaskPanel.json:14: sprite 'thumb/dresscommon/frame': no sprite 'frame' in sheet "
                    "'dresscommon'"}},
        // Every quiz row has its doll, and every doll is made of catalogue items.
        BrokenCase{"bad-princess",
                   {"princesses/rose.json:5: layer 99999 is not an item of \"deploy_dressup\"",
                    "princesses/rose.json:3: BodyColor 1 is not a skin row (type 1) of \"total_color\"",
                    "princesses/daisy.json:4: 'HairColor' must be six hex digits RRGGBB",
                    "princesses/daisy.json:5: 'layers' must list her dress item ids, bottom first",
                    "tables/infanta.json:2: princess 1: namelang 10006 differs from princesses/rose.json (10002)",
                    "tables/infanta.json:3: princess 2: Princess '../lily' must be a plain file base name",
                    "tables/infanta.json:4: princess 3: no doll source princesses/tulip.json"}},
        // Seven tiles against the good layout's eight slots.
        BrokenCase{"dice-map",
                   {"tables/sieve_map.json:2: 7 tiles but DicePanel BG/Grid has 8 slots",
                    "tables/sieve_map.json:3: tile 1 group: weights sum to 1, need more than 1",
                    "tables/sieve_map.json:4: tile 2 group: weight -1 is negative",
                    "tables/sieve_map.json:5: tile 3 group: has 7 weights, needs 1 to 6",
                    "tables/sieve_map.json:8: tile 9: ids run 0 to 6"}},
        BrokenCase{"bad-sheet",
                   {"art/thumb/hat/sheet.json:7: thumbnailsOf: no picture art/item/150009.svg",
                    "art/thumb/hat/sheet.json:10: unknown sheet setting 'pivot'"}}),
    [](const testing::TestParamInfo<BrokenCase>& info) {
      // GoogleTest takes only letters, digits and underscores in these names, and they must be
      // unique. "missing-sprite" becomes "missingsprite", so two fixtures must not differ in their
      // dashes alone.
      std::string name = info.param.fixture;
      std::erase(name, '-');
      return name;
    });

// Needs a file system that tells upper from lower case. On one that does not, the copy's target
// would already exist and copy_file would throw.
TEST(ContentLinter, NamesClashingOnceLowerCasedAreReported) {
  FixtureFolder folder;
  std::filesystem::copy_file(folder.sources() / "layouts/TaskPanel.json", folder.sources() / "layouts/taskpanel.json");
  const std::vector<std::string> messages = Messages(ContentLinter::Lint(folder.sources()));
  // Here both paths are given in full, so each goes through Shown, unlike the second paths in the
  // broken cases. The message stands at the lower-case file and names the other as the one it
  // clashes with.
  EXPECT_NE(std::find(messages.begin(), messages.end(),
                      folder.Shown("layouts/taskpanel.json:1: 'item/taskpanel.bytes' is also made from ") +
                          folder.Shown("layouts/TaskPanel.json")),
            messages.end())
      << testing::PrintToString(messages);
}

// A finger needs 96 x 96 of button or of a pointer-hit graphic in it, and
// text needs 28 px (26 at the least a long one shrinks to), both after
// anchors and scales; nothing else is named.
TEST(ContentLinter, SmallButtonsAndTextsAreNamedWithPathAndSize) {
  FixtureFolder folder("small-targets");
  std::vector<std::string> sizes;
  // Messages about other files are dropped, so the list below speaks for this layout alone.
  for (const std::string& m : Messages(ContentLinter::Lint(folder.sources())))
    if (m.find("Tiny.json") != std::string::npos) sizes.push_back(m);
  const std::string file = folder.Shown("layouts/Tiny.json");
  // Both sides of a button count: Wide's 600 does not make up for its height of 80, nor Big's 150
  // for its 90. The list is compared whole, so a message about any other element of this layout
  // fails the test. The entries follow the layout's lines, from 6 to 48.
  EXPECT_EQ(sizes, (std::vector<std::string>{
                       file + ":6: button Tiny/Close is 60x60 with no hit area of 96x96",
                       file + ":23: button Tiny/Strip/Wide is 600x80 with no hit area of 96x96",
                       file + ":36: text at Tiny/Half/Small is 20 px; the least readable size is 28",
                       file + ":37: button Tiny/Half/Big is 150x90 with no hit area of 96x96",
                       file + ":46: text at Tiny/Fine is 22 px; the least readable size is 28",
                       file + ":48: text at Tiny/Shrinks shrinks to 20 px; the least a text may shrink to is 26",
                   }));
}

// Language texts are laid out with the game's fonts at their size, in every
// language: too wide, too tall or a word cut to wrap is named with its id.
TEST(ContentLinter, TextsThatDoNotFitTheirBoxAreNamedWithIdAndLanguage) {
  FixtureFolder folder;
  // Writes one text box as two lines of JSON, the name and size on the first and the components on
  // the second. The expected line numbers below count on this, so a line break added here shifts
  // them.
  auto text = [](const char* name, int width, int height, bool wrap, int id) {
    return std::string("  {\"name\": \"") + name + "\", \"rect\": {\"sizeDelta\": [" + std::to_string(width) + ", " +
           std::to_string(height) + "]},\n   \"components\": [{\"type\": \"Text\", \"fontSize\": 40, \"wrap\": " +
           (wrap ? "true" : "false") + "}, {\"type\": \"LanguageText\", \"id\": " + std::to_string(id) + "}]}";
  };
  std::ofstream(folder.sources() / "layouts/Fits.json")
      << "{\"name\": \"Fits\", \"children\": [\n"
      << text("Roomy", 900, 200, false, 10002) << ",\n"
      << text("Narrow", 60, 200, false, 10002) << ",\n"
      << text("Squeezed", 60, 400, true, 10002) << "\n]}\n";
  // Keeps only this layout's messages, in the order they were reported, since the checks below go
  // by index.
  std::vector<std::string> fits;
  for (const std::string& m : Messages(ContentLinter::Lint(folder.sources())))
    if (m.find("Fits.json") != std::string::npos) fits.push_back(m);
  // The Chinese text wraps between its characters and cuts nothing.
  ASSERT_EQ(fits.size(), 3u) << testing::PrintToString(fits);
  const std::string file = folder.Shown("layouts/Fits.json");
  // Searching backwards from position 0 can only match at the start, so this tests for a prefix.
  // The size the text needs comes from measuring it with the font and is left open; the box's own
  // size is checked separately.
  EXPECT_EQ(fits[0].rfind(file + ":4: text 10002 (language_en) at Fits/Narrow needs ", 0), 0u) << fits[0];
  EXPECT_NE(fits[0].find("in a box of 60x200"), std::string::npos) << fits[0];
  EXPECT_EQ(fits[1].rfind(file + ":4: text 10002 (language_cn) at Fits/Narrow", 0), 0u) << fits[1];
  // Compared in full, as this message holds no measured size. The box is as narrow as Narrow's but
  // wraps, so the complaint is about the cut word instead of the width.
  EXPECT_EQ(fits[2], file + ":6: text 10002 (language_en) at Fits/Squeezed cuts a word to fit its box of 60x400");
}

TEST(ContentLinter, MissingTableIsReported) {
  FixtureFolder folder;
  std::filesystem::remove(folder.sources() / "tables/draw.json");
  const std::vector<std::string> messages = Messages(ContentLinter::Lint(folder.sources()));
  // Looks for this one message only; others about the absent table may stand beside it.
  EXPECT_NE(std::find(messages.begin(), messages.end(), folder.Shown("tables/draw.json:1: missing table (the game loads it)")),
            messages.end());
}

}  // namespace
