/*
 * Tests the line-based table parser on short literal texts: how many records survive, which
 * message comes first and which line each record remembers. The parameterised cases pair good
 * layouts with single faults.
 */
#include <gtest/gtest.h>

#include "pipeline/TableFile.h"

using pipeline::Diagnostics;
using pipeline::TableFile;

namespace {

struct LineCase {
  const char* text;
  size_t records;
  const char* problem;  // the first message, "" for none
};

class TableLines : public testing::TestWithParam<LineCase> {};

TEST_P(TableLines, ParsesOrReportsTheLine) {
  const LineCase& c = GetParam();
  Diagnostics out;
  TableFile table = TableFile::Parse(c.text, "t.json", out);
  EXPECT_EQ(table.records().size(), c.records);
  // Only the first message is compared, so a case says nothing about later ones.
  EXPECT_EQ(out.empty() ? std::string() : out.all().front().Text(), c.problem);
}

// A fault does not always cost the record: with a comma missing, both rows are kept, while the row
// [1,2] is dropped and leaves one. Without the opening or closing bracket line the count is 0,
// even if a row is valid.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableLines,
    testing::Values(
        LineCase{"[\n{\"ID\":1}\n]", 1, ""},
        LineCase{"[\r\n{\"ID\":1},\r\n{\"ID\":2}\r\n]\r\n", 2, ""},  // CRs and a final line break
        LineCase{"[\n]", 0, ""},
        LineCase{"[\n{\"ID\":1}\n{\"ID\":2}\n]", 2, "t.json:2: missing ',' after the record"},
        LineCase{"[\n{\"ID\":1},\n]", 1, "t.json:2: the last record must not end with ','"},
        LineCase{"[\n{\"ID\":1},\n\n{\"ID\":2}\n]", 2, "t.json:3: empty line (the game stops reading the table here)"},
        LineCase{"[\n[1,2],\n{\"ID\":2}\n]", 1, "t.json:2: a record must be a JSON object"},
        LineCase{"[\n{\"ID\":1} {\"ID\":2}\n]", 0,
                 "t.json:2: not a JSON object: column 10: syntax error while parsing value - unexpected '{'; "
                 "expected end of input"},
        LineCase{"{\"ID\":1}\n]", 0, "t.json:1: the first line must be \"[\""},
        LineCase{"[\n{\"ID\":1}", 0, "t.json:2: the last line must be \"]\""},
        LineCase{"[", 0, "t.json:1: a table is a line \"[\", one record per line and a line \"]\""}));

// Whatever follows the closing bracket is cut, here a CRLF and a further line break.
TEST(TableFile, PackedTextEndsAtTheClosingBracket) {
  EXPECT_EQ(TableFile::PackedText("[\n{\"ID\":1}\n]\r\n\n"), "[\n{\"ID\":1}\n]");
}

TEST(TableFile, RecordsKeepTheirLines) {
  Diagnostics out;
  TableFile table = TableFile::Parse("[\n{\"ID\":1},\n{\"ID\":2}\n]", "t.json", out);
  ASSERT_EQ(table.records().size(), 2u);
  EXPECT_EQ(table.records()[1].line, 3);
  EXPECT_EQ(table.records()[1].value["ID"], 2);
}

}  // namespace
