#include "foundation/tables/TableReader.h"

#include <simdjson.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <deque>
#include <limits>
#include <utility>
#include <vector>

#include "platform/bundle/Bundle.h"
#include "platform/core/Log.h"

namespace foundation {

namespace {

namespace od = simdjson::ondemand;

static_assert(platform::Bundle::kTextSpare >= simdjson::SIMDJSON_PADDING, "bundle tables are read in place");

// Where the line's first byte other than a space, tab or carriage return is
// (its size when it has none). A plain loop: lines mostly start at once, where
// a search for any of three bytes would make a call per line.
std::size_t FirstNonBlank(std::string_view line) {
  std::size_t at = 0;
  while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
  return at;
}

bool IsBlank(std::string_view line) { return FirstNonBlank(line) == line.size(); }

// The length of the line up to the end of its first complete JSON value (the
// whole line when the value never closes); the parser wants nothing after it.
std::size_t FirstValueLength(std::string_view line) {
  // Both bracket kinds share one count. For {"a":"}"} x the quoted brace is ignored and the result
  // is 9.
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (inString) {
      if (c == '\\') {
        // Step over the escaped character, so that \" does not end the string.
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

// The lines of the table being read, in a buffer kept for the run as well.
std::vector<std::string_view>& SharedLines() {
  thread_local std::vector<std::string_view> lines;
  return lines;
}

std::string InvalidJson(simdjson::error_code error) {
  return std::string("invalid JSON (") + simdjson::error_message(error) + ")";
}

// Seventeen significant digits tell any two doubles apart, and the longest result still fits the
// buffer.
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
  // Copied as bytes because the target may be an enum object rather than an int; KindOf guarantees
  // the same 32-bit representation.
  std::memcpy(field, &narrow, sizeof narrow);
  return {};
}

// The members a record class's lines held last, by position: lines of one
// table mostly list the same members in the same order, so a member is
// first tried against the one at its position in the line before.
class MemberGuess {
 public:
  // One that matches nothing.
  explicit MemberGuess(const FieldInfo* field) : field(field) {}
  // Names of up to 23 bytes are kept (field names are short); a longer one
  // matches nothing.
  MemberGuess(std::string_view name, const FieldInfo* field) : field(field) {
    if (name.size() + 1 > sizeof words_) return;
    kept_ = true;
    char bytes[sizeof words_] = {};
    char mask[sizeof masks_] = {};
    std::memcpy(bytes, name.data(), name.size());
    bytes[name.size()] = '"';
    std::memset(mask, 0xFF, name.size() + 1);
    std::memcpy(words_, bytes, sizeof words_);
    std::memcpy(masks_, mask, sizeof masks_);
  }

  // Whether the raw key (its text after the opening quote) is this name:
  // its bytes, then the closing quote. Reads 24 bytes from `raw`, which the
  // parser's padding past the text always allows.
  bool Matches(const char* raw) const {
    std::uint64_t read[3];
    std::memcpy(read, raw, sizeof read);
    return kept_ && (((read[0] ^ words_[0]) & masks_[0]) | ((read[1] ^ words_[1]) & masks_[1]) |
                     ((read[2] ^ words_[2]) & masks_[2])) == 0;
  }

  const FieldInfo* field;  // null for a member the record does not have

 private:
  bool kept_ = false;
  std::uint64_t words_[3] = {};
  std::uint64_t masks_[3] = {};
};
static_assert(simdjson::SIMDJSON_PADDING >= 24, "MemberGuess::Matches reads 24 bytes of a key");

struct MemberOrder {
  const RecordInfo* info;
  std::vector<MemberGuess> guesses;
};
// A deque: the guesses of a record in hand stay put while its nested
// records add theirs.
using MemberOrders = std::deque<MemberOrder>;

// Kept for the run, like the parser: guesses name only the fields' static
// descriptions, and the next load of a table finds its order ready.
MemberOrders& SharedOrders() {
  thread_local MemberOrders orders;
  return orders;
}

std::vector<MemberGuess>& GuessesFor(MemberOrders& orders, const RecordInfo& info) {
  for (MemberOrder& order : orders)
    if (order.info == &info) return order.guesses;
  return orders.emplace_back(MemberOrder{&info, {}}).guesses;
}

std::string ReadFields(od::object object, const RecordInfo& info, void* record, MemberOrders& orders);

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

std::string ReadField(const FieldInfo& field, od::value& value, void* address, MemberOrders& orders) {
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
        // Plain integers at once; the rest with ReadInt's checks and reasons.
        std::int64_t whole = 0;
        if (item.value_unsafe().get_int64().get(whole) == simdjson::SUCCESS &&
            whole >= std::numeric_limits<std::int32_t>::min() && whole <= std::numeric_limits<std::int32_t>::max()) {
          gathered.push_back(static_cast<int>(whole));
          continue;
        }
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
      return ReadFields(object, field.nested(), address, orders);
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

// The field a member names, or null when the record has none of that name;
// `key` gets the unescaped name where the raw one did not match.
const FieldInfo* FindField(const char* raw, od::field& field, const RecordInfo& info, std::size_t& next,
                           std::string_view& key, simdjson::error_code& error) {
  const std::size_t count = info.fields.size();
  // Lines mostly list their members in the fields' order: the search starts
  // after the field found last.
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = next + i < count ? next + i : next + i - count;
    if (IsRawKey(raw, info.fields[at].name)) {
      next = at + 1;
      return &info.fields[at];
    }
  }
  // Field names hold no escapes: only a name with escapes is unescaped.
  if ((error = field.unescaped_key().get(key))) return nullptr;
  for (std::size_t at = 0; at < count; ++at) {
    if (info.fields[at].name == key) {
      next = at + 1;
      return &info.fields[at];
    }
  }
  return nullptr;
}

std::string ReadFields(od::object object, const RecordInfo& info, void* record, MemberOrders& orders) {
  std::vector<MemberGuess>& guesses = GuessesFor(orders, info);
  std::size_t next = 0;
  std::size_t position = 0;
  for (auto member : object) {
    // Used in place: copying the field out of its result costs a stall per member.
    if (auto error = member.error()) return InvalidJson(error);
    od::field& field = member.value_unsafe();
    const char* raw = field.key().raw();
    const FieldInfo* target = nullptr;
    std::string_view key;
    if (position < guesses.size() && guesses[position].Matches(raw)) {
      target = guesses[position].field;
    } else {
      simdjson::error_code error = simdjson::SUCCESS;
      target = FindField(raw, field, info, next, key, error);
      if (error) return InvalidJson(error);
      // An unknown name with escapes is not kept: its raw key never matches it.
      const MemberGuess guess = target              ? MemberGuess(target->name, target)
                                : IsRawKey(raw, key) ? MemberGuess(key, nullptr)
                                                     : MemberGuess(nullptr);
      if (position < guesses.size()) {
        guesses[position] = guess;
      } else {
        guesses.push_back(guess);
      }
    }
    ++position;
    // Members the record does not have are skipped.
    if (!target) continue;
    void* address = target->address(record);
    if (ReadPlain(*target, field.value(), address)) continue;
    std::string reason = ReadField(*target, field.value(), address, orders);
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
  // The text, parsed whole where every record sits on a line of its own,
  // else line by line in place, the bytes after a line serving as its
  // padding. Read where it lies when the caller's buffer has room for the
  // parser's padding past it, else from a padded copy.
  simdjson::padded_string copy;
  std::string_view text;
  std::size_t capacity = 0;  // the bytes readable from text.data()
  std::vector<std::string_view>& lines = SharedLines();
  od::parser& parser = SharedParser();
  MemberOrders& orders = SharedOrders();
  // The whole text's array while its elements match the record lines; a
  // line that does not match, or a bad record, ends it for the lines left.
  bool whole = false;
  od::document document;
  od::array_iterator next, end;

  bool ReadWhole(std::string_view line, const RecordInfo& info, void* record, std::string& reason);
  std::string ReadLine(std::string_view line, const RecordInfo& info, void* record);
};

TableReader::TableReader(std::string_view table, std::string_view text, std::size_t spare)
    : impl_(std::make_unique<Impl>()) {
  impl_->table = table;
  impl_->lines.clear();
  if (spare >= simdjson::SIMDJSON_PADDING) {
    impl_->text = text;
    impl_->capacity = text.size() + spare;
  } else {
    impl_->copy = simdjson::padded_string(text.data(), text.size());
    impl_->text = std::string_view(impl_->copy.data(), text.size());
    impl_->capacity = text.size() + simdjson::SIMDJSON_PADDING;
  }
  std::string_view all = impl_->text;
  while (true) {
    std::size_t end = all.find('\n');
    impl_->lines.push_back(all.substr(0, end));
    if (end == std::string_view::npos) break;
    all.remove_prefix(end + 1);
  }
  while (!impl_->lines.empty() && IsBlank(impl_->lines.back())) impl_->lines.pop_back();
  od::array array;
  impl_->whole =
      impl_->parser.iterate(impl_->text.data(), impl_->text.size(), impl_->capacity).get(impl_->document) ==
          simdjson::SUCCESS &&
      impl_->document.get_array().get(array) == simdjson::SUCCESS &&
      array.begin().get(impl_->next) == simdjson::SUCCESS && array.end().get(impl_->end) == simdjson::SUCCESS;
}

// Defined here because destroying the unique_ptr needs the complete Impl.
TableReader::~TableReader() = default;

bool TableReader::NextLine() {
  // Line numbers are 1-based; the first and the last line hold the brackets.
  ++lineNumber_;
  if (lineNumber_ == 1) ++lineNumber_;
  // With 4 lines the calls reach 2 and 3, then stop at 4. Empty text has no lines, so the first
  // call returns false.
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
      start != line.data() + FirstNonBlank(line) || *start != '{')
    return false;
  od::object object;
  if (auto error = value.get_object().get(object)) {
    reason = InvalidJson(error);
    return true;
  }
  reason = ReadFields(object, info, record, orders);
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
  const std::size_t readable = capacity - static_cast<std::size_t>(line.data() - text.data());
  od::document single;
  od::object object;
  if (auto error = parser.iterate(line.data(), line.size(), readable).get(single)) return InvalidJson(error);
  if (auto error = single.get_object().get(object)) return InvalidJson(error);
  return ReadFields(object, info, record, orders);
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

// Reports the current line, so callers with their own objection, such as a duplicate key, must
// call it before NextLine.
void TableReader::Reject(std::string_view reason) const {
  platform::Log::Error(impl_->table + ": line " + std::to_string(lineNumber_) + ": " + std::string(reason));
}

}  // namespace foundation
