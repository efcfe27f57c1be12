#pragma once
// Walks the record lines of one table text. The first and the last line hold
// the array brackets and are skipped (blank lines after the last bracket do
// not count); every other line holds one JSON object whose members fill the
// record's fields by name, and anything after that object on its line (the
// separating comma) is ignored. Absent and null members keep the field's
// default. A line that cannot be read is logged as "<table>: line <n>:
// <reason>" and skipped, so one bad record never costs the others. The
// parser's buffers are shared by the readers of a thread: read one table to
// its end before making the next reader. The text must outlive the reader.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/tables/RecordInfo.h"

namespace foundation {

class TableReader {
 public:
  // `spare`: how many bytes past the text's end may be read (a string's
  // spare capacity); with enough of them the text is parsed where it lies.
  TableReader(std::string_view table, std::string_view text, std::size_t spare = 0);
  ~TableReader();
  TableReader(const TableReader&) = delete;
  TableReader& operator=(const TableReader&) = delete;

  // Moves to the next record line; false after the last one.
  bool NextLine();
  // Fills `record` (a default object of the class `info` describes) from the
  // current line. False, after logging the reason, when the line is bad.
  bool Read(const RecordInfo& info, void* record);
  // Logs a reason to drop the current line's record that only the caller
  // knows (a duplicate key).
  void Reject(std::string_view reason) const;
  int lineNumber() const { return lineNumber_; }
  // How many lines may hold a record: all but the brackets' lines.
  std::size_t recordLines() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int lineNumber_ = 0;
};

}  // namespace foundation
