/*
 * Reads a layout's text twice: an event-driven pass collects the references with their lines, then
 * an ordinary parse builds the tree that ChildCount and root() use. In the first pass LineIterator
 * feeds characters to the parser and updates two line counters owned by Read, while Collector
 * receives the parser's events and reads one of those counters. Collector keeps a stack with one
 * frame per open object or array and decides what to record when an object closes.
 */
#include "pipeline/LayoutScan.h"

#include <iterator>
#include <stdexcept>

namespace pipeline {
namespace {

// Walks the text for the parser and remembers the line of the last
// non-blank character read, which is the line of the token just finished
// (the parser looks one character past a number).
class LineIterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  LineIterator() = default;
  LineIterator(const char* p, int* line, int* tokenLine) : p_(p), line_(line), tokenLine_(tokenLine) {}
  reference operator*() const { return *p_; }
  LineIterator& operator++() {
    // In "7", newline, "}" the parser must read the newline to know the number has ended. That
    // raises the line to 2 but leaves the token line at 1, where the 7 stands.
    const char c = *p_++;
    if (c == '\n')
      ++*line_;
    else if (c != ' ' && c != '\t' && c != '\r')
      *tokenLine_ = *line_;
    return *this;
  }
  LineIterator operator++(int) {
    // The copy shares the counters through its pointers, so only the one real step below is
    // counted.
    LineIterator old = *this;
    ++*this;
    return old;
  }
  // Position alone decides equality, which lets the parser find the end whatever the counters
  // hold.
  bool operator==(const LineIterator& o) const { return p_ == o.p_; }

 private:
  const char* p_ = nullptr;
  int* line_ = nullptr;
  int* tokenLine_ = nullptr;
};

// Collects component properties per object; decides at the object's end,
// because "type" may come after "id" or "sprite".
class Collector : public nlohmann::json_sax<nlohmann::json> {
 public:
  Collector(LayoutScan& scan, const int& tokenLine) : scan_(scan), tokenLine_(tokenLine) {}

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t v) override { return Integer(v); }
  bool number_unsigned(number_unsigned_t v) override { return Integer(static_cast<long long>(v)); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t& v) override {
    if (Frame* f = Member()) {
      if (f->key == "type") f->type = v;
      if (f->key == "sprite") {
        f->sprite = v;
        f->spriteLine = tokenLine_;
      }
    }
    return Value();
  }
  bool binary(binary_t&) override { return Value(); }
  // The parent frame keeps its key until this object ends; the line noted is that of the opening
  // brace.
  bool start_object(std::size_t) override {
    stack_.push_back({});
    stack_.back().object = true;
    stack_.back().line = tokenLine_;
    return true;
  }
  bool key(string_t& k) override {
    stack_.back().key = k;
    return true;
  }
  bool end_object() override {
    // The frame is moved out before the pop destroys it, and the pop puts the parent on top so
    // that Value() below clears the parent's key.
    Frame f = std::move(stack_.back());
    stack_.pop_back();
    if (f.type == "LanguageText") {
      if (f.hasId)
        scan_.languageIds.push_back({f.idLine, f.id, {}});
      else
        scan_.languageTextsWithoutId.push_back(f.line);
    }
    // Lines start at 1, so a spriteLine of 0 means no string "sprite" was seen. An empty string
    // still counts as a reference.
    if (f.type == "Image" && f.spriteLine) scan_.sprites.push_back({f.spriteLine, 0, f.sprite});
    return Value();
  }
  bool start_array(std::size_t) override {
    // The frame is not marked as an object, so Member() gives null for direct elements: "sprite":
    // ["a"] records nothing.
    stack_.push_back({});
    return true;
  }
  bool end_array() override {
    stack_.pop_back();
    return Value();
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    // Throwing leaves sax_parse at once and lands in the catch of LayoutScan::Read, which shortens
    // the message.
    throw std::runtime_error(e.what());
  }

 private:
  struct Frame {
    bool object = false;
    int line = 0;
    std::string key, type, sprite;
    int spriteLine = 0;
    bool hasId = false;
    long long id = 0;
    int idLine = 0;
  };
  // The object whose member value is being read, if any.
  Frame* Member() { return !stack_.empty() && stack_.back().object ? &stack_.back() : nullptr; }
  // Each finished value ends here, so a key applies to one value only. Returning true tells the
  // parser to go on.
  bool Value() {
    if (Frame* f = Member()) f->key.clear();
    return true;
  }
  // Only integer events reach this, so "id": "5" or "id": 5.0 leaves hasId false and the text is
  // listed as lacking an id.
  bool Integer(long long v) {
    if (Frame* f = Member(); f && f->key == "id") {
      f->hasId = true;
      f->id = v;
      f->idLine = tokenLine_;
    }
    return Value();
  }

  LayoutScan& scan_;
  // Held by reference because LineIterator keeps changing the number while the parser runs.
  const int& tokenLine_;
  std::vector<Frame> stack_;
};

}  // namespace

LayoutScan LayoutScan::Read(const std::string& text) {
  LayoutScan scan;
  int line = 1, tokenLine = 1;
  Collector collector(scan, tokenLine);
  try {
    nlohmann::json::sax_parse(LineIterator(text.data(), &line, &tokenLine),
                              LineIterator(text.data() + text.size(), &line, &tokenLine), &collector);
    scan.root_ = nlohmann::json::parse(text);
  } catch (const std::exception& e) {
    // The parser's message carries its own line and column.
    std::string what = e.what();
    size_t at = what.find("line ");
    throw std::runtime_error(at == std::string::npos ? what : what.substr(at));
  }
  return scan;
}

// Follows one name per step, taking the first child that matches. For "BG/Slider" it looks up
// "BG", then "Slider" from index 3; the start then passes the end of the path and the loop stops.
// Nothing is returned when a step finds no match, while a node found without a "children" array
// gives 0.
std::optional<size_t> LayoutScan::ChildCount(const std::string& path) const {
  const nlohmann::json* node = &root_;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string name = path.substr(start, end - start);
    const nlohmann::json* next = nullptr;
    if (node->contains("children") && (*node)["children"].is_array())
      for (const nlohmann::json& child : (*node)["children"])
        if (child.is_object() && child.contains("name") && child["name"] == name) {
          next = &child;
          break;
        }
    if (!next) return std::nullopt;
    node = next;
    start = end + 1;
  }
  if (!node->contains("children") || !(*node)["children"].is_array()) return 0;
  return (*node)["children"].size();
}

}  // namespace pipeline
