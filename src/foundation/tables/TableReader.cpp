#include "foundation/tables/TableReader.h"

#include <simdjson.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace foundation {

namespace {

namespace od = simdjson::ondemand;

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

// The length of the line up to the end of its first complete JSON value (the
// whole line when the value never closes); the parser wants nothing after it.
std::size_t FirstValueLength(std::string_view line) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if ((c == '}' || c == ']') && --depth == 0) {
      return i + 1;
    }
  }
  return line.size();
}

// One parser per thread, kept for the run: its buffers grow to the largest
// table read and serve every table after it instead of being made anew.
od::parser& SharedParser() {
  thread_local od::parser parser;
  return parser;
}

std::string InvalidJson(simdjson::error_code error) {
  return std::string("invalid JSON (") + simdjson::error_message(error) + ")";
}

std::string NumberText(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

// A whole number within [low, high]; JSON numbers with a zero fraction count.
std::string ReadWhole(od::value& value, std::int64_t low, std::int64_t high, const char* what,
                      std::int64_t& out) {
  // Most are plain integers: read at once, the slow path only for the rest.
  if (value.get_int64().get(out) == simdjson::SUCCESS && out >= low && out <= high) return {};
  od::json_type type;
  if (auto error = value.type().get(type)) return InvalidJson(error);
  if (type != od::json_type::number) return "expected a number";
  od::number number;
  if (auto error = value.get_number().get(number)) return InvalidJson(error);
  switch (number.get_number_type()) {
    case od::number_type::signed_integer:
      out = number.get_int64();
      break;
    case od::number_type::unsigned_integer:
      return std::to_string(number.get_uint64()) + " is out of range for " + what;
    case od::number_type::floating_point_number: {
      double real = number.get_double();
      if (real != std::trunc(real)) return "expected a whole number, not " + NumberText(real);
      if (real < static_cast<double>(low) || real > static_cast<double>(high)) {
        return NumberText(real) + " is out of range for " + what;
      }
      out = static_cast<std::int64_t>(real);
      return {};
    }
  }
  if (out < low || out > high) return std::to_string(out) + " is out of range for " + what;
  return {};
}

std::string ReadInt(od::value& value, void* field) {
  std::int64_t whole = 0;
  std::string reason = ReadWhole(value, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max(), "an int field", whole);
  if (!reason.empty()) return reason;
  // Int fields include enumerations with an int representation.
  std::int32_t narrow = static_cast<std::int32_t>(whole);
  std::memcpy(field, &narrow, sizeof narrow);
  return {};
}

std::string ReadFields(od::object object, const RecordInfo& info, void* record);

// The usual values, read at once: a whole number in range, true or false,
// text, a number for a float. False, with the value left unread, for
// anything else (null, the other shapes, what is wrong), which ReadField
// then reads with its checks and reasons.
bool ReadPlain(const FieldInfo& field, od::value& value, void* address) {
  switch (field.kind) {
    case FieldKind::Int:
    case FieldKind::Short: {
      std::int64_t whole = 0;
      if (value.get_int64().get(whole) != simdjson::SUCCESS) return false;
      if (field.kind == FieldKind::Short) {
        if (whole < std::numeric_limits<std::int16_t>::min() || whole > std::numeric_limits<std::int16_t>::max())
          return false;
        *static_cast<std::int16_t*>(address) = static_cast<std::int16_t>(whole);
        return true;
      }
      if (whole < std::numeric_limits<std::int32_t>::min() || whole > std::numeric_limits<std::int32_t>::max())
        return false;
      // Int fields include enumerations with an int representation.
      const std::int32_t narrow = static_cast<std::int32_t>(whole);
      std::memcpy(address, &narrow, sizeof narrow);
      return true;
    }
    case FieldKind::Float: {
      double real = 0;
      if (value.get_double().get(real) != simdjson::SUCCESS || std::fabs(real) > FLT_MAX) return false;
      *static_cast<float*>(address) = static_cast<float>(real);
      return true;
    }
    case FieldKind::Bool: {
      // Read aside, so a failed read leaves the field (its default, for null) alone.
      bool flag = false;
      if (value.get_bool().get(flag) != simdjson::SUCCESS) return false;
      *static_cast<bool*>(address) = flag;
      return true;
    }
    case FieldKind::String: {
      std::string_view text;
      if (value.get_string().get(text) != simdjson::SUCCESS) return false;
      static_cast<std::string*>(address)->assign(text);
      return true;
    }
    case FieldKind::IntList:
    case FieldKind::Record:
      return false;
  }
  return false;
}

std::string ReadField(const FieldInfo& field, od::value& value, void* address) {
  od::json_type type;
  if (auto error = value.type().get(type)) return InvalidJson(error);
  if (type == od::json_type::null) return {};
  switch (field.kind) {
    case FieldKind::Int:
      return ReadInt(value, address);
    case FieldKind::Short: {
      std::int64_t whole = 0;
      std::string reason = ReadWhole(value, std::numeric_limits<std::int16_t>::min(),
                                     std::numeric_limits<std::int16_t>::max(), "a 16-bit field", whole);
      if (reason.empty()) *static_cast<std::int16_t*>(address) = static_cast<std::int16_t>(whole);
      return reason;
    }
    case FieldKind::Float: {
      double real = 0;
      if (type != od::json_type::number) return "expected a number";
      if (auto error = value.get_double().get(real)) return InvalidJson(error);
      if (std::fabs(real) > FLT_MAX) return NumberText(real) + " is out of range for a float field";
      *static_cast<float*>(address) = static_cast<float>(real);
      return {};
    }
    case FieldKind::Bool: {
      if (type == od::json_type::number) {
        double real = 0;
        if (auto error = value.get_double().get(real)) return InvalidJson(error);
        *static_cast<bool*>(address) = real != 0;
        return {};
      }
      if (type != od::json_type::boolean) return "expected true or false";
      bool flag = false;
      if (auto error = value.get_bool().get(flag)) return InvalidJson(error);
      *static_cast<bool*>(address) = flag;
      return {};
    }
    case FieldKind::String: {
      if (type != od::json_type::string) return "expected text";
      std::string_view text;
      if (auto error = value.get_string().get(text)) return InvalidJson(error);
      static_cast<std::string*>(address)->assign(text);
      return {};
    }
    case FieldKind::IntList: {
      if (type != od::json_type::array) return "expected an array of whole numbers";
      od::array array;
      if (auto error = value.get_array().get(array)) return InvalidJson(error);
      // Gathered in a buffer kept for the run: the field gets one block of the exact size.
      thread_local std::vector<int> gathered;
      gathered.clear();
      for (auto item : array) {
        if (auto error = item.error()) return InvalidJson(error);
        int number = 0;
        std::string reason = ReadInt(item.value_unsafe(), &number);
        if (!reason.empty()) return "element " + std::to_string(gathered.size()) + ": " + reason;
        gathered.push_back(number);
      }
      static_cast<std::vector<int>*>(address)->assign(gathered.begin(), gathered.end());
      return {};
    }
    case FieldKind::Record: {
      if (type != od::json_type::object) return "expected an object";
      od::object object;
      if (auto error = value.get_object().get(object)) return InvalidJson(error);
      return ReadFields(object, field.nested(), address);
    }
  }
  return "unsupported field";
}

// Whether the raw key (its text after the opening quote) is exactly `name`:
// its bytes, then the closing quote. Stops at the key's first byte that
// differs, so it never reads past the key.
bool IsRawKey(const char* raw, std::string_view name) {
  for (std::size_t i = 0; i < name.size(); ++i)
    if (raw[i] != name[i]) return false;
  return raw[name.size()] == '"';
}

std::string ReadFields(od::object object, const RecordInfo& info, void* record) {
  const std::size_t count = info.fields.size();
  // Lines mostly list their members in the fields' order: the search starts
  // after the field found last.
  std::size_t next = 0;
  for (auto member : object) {
    // Used in place: copying the field out of its result costs a stall per member.
    if (auto error = member.error()) return InvalidJson(error);
    od::field& field = member.value_unsafe();
    // Field names hold no escapes: the raw key matches most members, and
    // only the others are unescaped to be sure.
    const FieldInfo* target = nullptr;
    const char* raw = field.key().raw();
    for (std::size_t i = 0; i < count && !target; ++i) {
      const std::size_t at = next + i < count ? next + i : next + i - count;
      if (IsRawKey(raw, info.fields[at].name)) target = &info.fields[at], next = at + 1;
    }
    std::string_view key;
    if (!target) {
      if (auto error = field.unescaped_key().get(key)) return InvalidJson(error);
      for (std::size_t at = 0; at < count && !target; ++at)
        if (info.fields[at].name == key) target = &info.fields[at], next = at + 1;
    }
    // Members the record does not have are skipped.
    if (!target) continue;
    void* address = target->address(record);
    if (ReadPlain(*target, field.value(), address)) continue;
    std::string reason = ReadField(*target, field.value(), address);
    if (!reason.empty()) {
      if (key.empty()) key = target->name;
      return "member \"" + std::string(key) + "\": " + reason;
    }
  }
  return {};
}

}  // namespace

struct TableReader::Impl {
  std::string table;
  // One padded copy of the whole text: parsed whole where every record sits
  // on a line of its own, else line by line in place, the bytes after a
  // line serving as its padding.
  simdjson::padded_string text;
  std::vector<std::string_view> lines;
  od::parser& parser = SharedParser();
  // The whole text's array while its elements match the record lines; a
  // line that does not match, or a bad record, ends it for the lines left.
  bool whole = false;
  od::document document;
  od::array_iterator next, end;

  bool ReadWhole(std::string_view line, const RecordInfo& info, void* record, std::string& reason);
  std::string ReadLine(std::string_view line, const RecordInfo& info, void* record);
};

TableReader::TableReader(std::string_view table, std::string_view text) : impl_(std::make_unique<Impl>()) {
  impl_->table = table;
  impl_->text = simdjson::padded_string(text.data(), text.size());
  std::string_view all(impl_->text.data(), text.size());
  while (true) {
    std::size_t end = all.find('\n');
    impl_->lines.push_back(all.substr(0, end));
    if (end == std::string_view::npos) break;
    all.remove_prefix(end + 1);
  }
  while (!impl_->lines.empty() && IsBlank(impl_->lines.back())) impl_->lines.pop_back();
  od::array array;
  impl_->whole = impl_->parser.iterate(impl_->text).get(impl_->document) == simdjson::SUCCESS &&
                 impl_->document.get_array().get(array) == simdjson::SUCCESS &&
                 array.begin().get(impl_->next) == simdjson::SUCCESS &&
                 array.end().get(impl_->end) == simdjson::SUCCESS;
}

TableReader::~TableReader() = default;

bool TableReader::NextLine() {
  // Line numbers are 1-based; the first and the last line hold the brackets.
  ++lineNumber_;
  if (lineNumber_ == 1) ++lineNumber_;
  return lineNumber_ < static_cast<int>(impl_->lines.size());
}

std::size_t TableReader::recordLines() const { return impl_->lines.size() < 2 ? 0 : impl_->lines.size() - 2; }

// The next element of the whole text when it starts where `line` does and
// ends on it: true with `reason` set as the line's own read would. False
// when the element does not match the line, which is then read alone.
bool TableReader::Impl::ReadWhole(std::string_view line, const RecordInfo& info, void* record,
                                  std::string& reason) {
  whole = false;
  od::value value;
  const char* start = nullptr;
  if (next == end || (*next).get(value) || value.current_location().get(start) ||
      start != line.data() + line.find_first_not_of(" \t\r") || *start != '{')
    return false;
  od::object object;
  if (auto error = value.get_object().get(object)) {
    reason = InvalidJson(error);
    return true;
  }
  reason = ReadFields(object, info, record);
  if (!reason.empty()) return true;
  // The object's closing brace is the last thing before the next token.
  const char* after = nullptr;
  if (document.current_location().get(after)) return false;
  while (after > start && (after[-1] == ' ' || after[-1] == '\t' || after[-1] == '\r' || after[-1] == '\n'))
    --after;
  if (after > line.data() + line.size()) return false;
  ++next;
  whole = true;
  return true;
}

std::string TableReader::Impl::ReadLine(std::string_view line, const RecordInfo& info, void* record) {
  std::size_t first = line.find_first_not_of(" \t\r");
  if (first == std::string_view::npos || line[first] != '{') return "not a JSON object";
  std::size_t last = line.find_last_not_of(" \t\r,");
  line = line[last] == '}' ? line.substr(0, last + 1) : line.substr(0, FirstValueLength(line));
  std::size_t capacity =
      text.size() + simdjson::SIMDJSON_PADDING - static_cast<std::size_t>(line.data() - text.data());
  od::document single;
  od::object object;
  if (auto error = parser.iterate(line.data(), line.size(), capacity).get(single)) return InvalidJson(error);
  if (auto error = single.get_object().get(object)) return InvalidJson(error);
  return ReadFields(object, info, record);
}

bool TableReader::Read(const RecordInfo& info, void* record) {
  std::string_view line = impl_->lines[lineNumber_ - 1];
  std::string reason;
  // A line the whole text's element does not match was not read for good:
  // it fails alone too (the same bytes close the same object), and its
  // record is dropped.
  if (!impl_->whole || !impl_->ReadWhole(line, info, record, reason)) reason = impl_->ReadLine(line, info, record);
  if (reason.empty()) return true;
  Reject(reason);
  return false;
}

void TableReader::Reject(std::string_view reason) const {
  platform::Log::Error(impl_->table + ": line " + std::to_string(lineNumber_) + ": " + std::string(reason));
}

}  // namespace foundation
