/*
 * Reads a table laid out as an opening bracket line, one JSON object per line and a closing
 * bracket line. The text loses its trailing line ends, is split into lines, and each record line
 * is parsed on its own, so one bad record is reported by line number without hiding the others.
 * Records that parse as objects are kept even when their comma is wrong.
 */
#include "pipeline/TableFile.h"

namespace pipeline {
namespace {

std::string_view Trim(std::string_view s) {
  const char* space = " \t\r";
  size_t first = s.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(space) - first + 1);
}

// Returns views into the text, which must outlive them. There is at least one line, even for empty
// text.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

// nlohmann's messages start with "[json.exception.parse_error.101] parse
// error at line 1, column 5: "; the line is ours, so keep the column on.
std::string ParseErrorReason(const std::string& what) {
  size_t column = what.find("column ");
  return "not a JSON object: " + (column == std::string::npos ? what : what.substr(column));
}

}  // namespace

// Without this, a final newline would make an empty last line and the closing bracket would not be
// found there.
std::string TableFile::PackedText(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  return std::string(text);
}

TableFile TableFile::Parse(std::string_view text, const std::string& file, Diagnostics& out) {
  TableFile table;
  const std::string packed = PackedText(text);
  std::vector<std::string_view> lines = SplitLines(packed);
  if (lines.size() < 2) {
    out.Add(file, 1, "a table is a line \"[\", one record per line and a line \"]\"");
    return table;
  }
  if (Trim(lines.front()) != "[") out.Add(file, 1, "the first line must be \"[\"");
  const size_t last = lines.size() - 1;
  if (Trim(lines[last]) != "]") out.Add(file, int(last + 1), "the last line must be \"]\"");

  for (size_t i = 1; i < last; ++i) {
    const int lineNo = int(i + 1);
    std::string_view line = Trim(lines[i]);
    if (line.empty()) {
      out.Add(file, lineNo, "empty line (the game stops reading the table here)");
      continue;
    }
    // In a four-line table the records are at i = 1 and 2: the first needs a comma, the second
    // must have none.
    const bool lastRecord = i + 1 == last;
    const bool comma = line.back() == ',';
    // The comma belongs to the table, and the parser would reject it after the object.
    if (comma) line.remove_suffix(1);
    nlohmann::json value;
    try {
      value = nlohmann::json::parse(line);
    } catch (const nlohmann::json::parse_error& e) {
      out.Add(file, lineNo, ParseErrorReason(e.what()));
      continue;
    }
    if (!value.is_object()) {
      out.Add(file, lineNo, "a record must be a JSON object");
      continue;
    }
    if (!lastRecord && !comma) out.Add(file, lineNo, "missing ',' after the record");
    if (lastRecord && comma) out.Add(file, lineNo, "the last record must not end with ','");
    // The line number is stored because skipped lines make a record's index differ from its place
    // in the file.
    table.records_.push_back({lineNo, std::move(value)});
  }
  return table;
}

}  // namespace pipeline
