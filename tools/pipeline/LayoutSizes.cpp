/*
 * Walks a layout's JSON tree from the root, works out the size of each node it visits from its
 * parent's size, and reports texts and tap areas that are too small. Sizes stay unscaled on the
 * way down while the two scales are multiplied up beside them; they meet only when a shown size or
 * font is judged. Hit areas travel the other way: a button is judged after its children have
 * returned theirs. The walk must follow the order of the text, because line numbers come from a
 * cursor that only moves forward.
 */
#include "pipeline/LayoutSizes.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

namespace pipeline {
namespace {

struct Size {
  float w = 0, h = 0;
};

float At(const nlohmann::json& rect, const char* key, int i, float fallback) {
  if (!rect.is_object() || !rect.contains(key)) return fallback;
  const nlohmann::json& v = rect[key];
  return v.is_array() && v.size() > size_t(i) && v[i].is_number() ? v[i].get<float>() : fallback;
}

// A negative scale mirrors the node, so only its magnitude counts: -0.5 gives 0.5.
float Scale(const nlohmann::json& rect, int i) {
  const float s = std::fabs(At(rect, "scale", i, 1));
  return s == 0 ? 1 : s;
}

float Field(const nlohmann::json& component, const char* key, float fallback) {
  return component.contains(key) && component[key].is_number() ? component[key].get<float>() : fallback;
}

// Rounds to one decimal for the messages: 95.26 reads 95.3, and a whole 96 is printed without
// ".0".
std::string Number(float v) {
  std::ostringstream out;
  out << std::round(v * 10) / 10;
  return out.str();
}

// An Image or Text takes hits unless it says raycastTarget false; a missing key counts as true.
bool HitsPointer(const nlohmann::json& component) {
  const std::string type = component.value("type", "");
  if (type != "Image" && type != "Text") return false;
  return !component.contains("raycastTarget") || component["raycastTarget"] != false;
}

class Walker {
 public:
  Walker(const std::string& file, const std::string& text, Diagnostics& out, std::vector<TextBox>& boxes)
      : file_(file), text_(text), out_(out), boxes_(boxes) {}

  // What the pointer can hit in a subtree.
  struct Hits {
    bool any = false;   // a pointer-hit graphic
    bool fits = false;  // one big enough for a finger
  };

  // Checks the node and its subtree.
  // `cell` is the size a grid layout gives its children.
  Hits Walk(const nlohmann::json& node, const std::string& parentPath, Size parent, float scaleX, float scaleY,
            const Size* cell = nullptr) {
    const std::string name = node.value("name", "");
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    // Taken before the children are walked; afterwards the cursor would already stand past this
    // node's name.
    const int line = LineOf(name);
    const nlohmann::json rect = node.contains("rect") ? node["rect"] : nlohmann::json::object();
    // The span between the anchors takes a share of the parent, and sizeDelta is added: anchors 0
    // to 1 with sizeDelta -80 in a parent 1080 wide give 1000. Without anchors the share is 0 and
    // sizeDelta alone counts.
    Size own{parent.w * (At(rect, "anchorMax", 0, 0.5f) - At(rect, "anchorMin", 0, 0.5f)) + At(rect, "sizeDelta", 0, 100),
             parent.h * (At(rect, "anchorMax", 1, 0.5f) - At(rect, "anchorMin", 1, 0.5f)) + At(rect, "sizeDelta", 1, 100)};
    if (cell) own = *cell;
    std::optional<Size> gridCell;
    std::optional<int> languageId;
    scaleX *= Scale(rect, 0);
    scaleY *= Scale(rect, 1);
    const Size shown{own.w * scaleX, own.h * scaleY};

    bool button = false, hit = false;
    if (node.contains("components") && node["components"].is_array())
      for (const nlohmann::json& c : node["components"]) {
        if (!c.is_object()) continue;
        const std::string type = c.value("type", "");
        if (type == "Button") button = true;
        if (HitsPointer(c)) hit = true;
        if (type == "GridLayout" && c.contains("cellSize"))
          gridCell = Size{At(c, "cellSize", 0, 100), At(c, "cellSize", 1, 100)};
        if (type == "LanguageText" && c.contains("id") && c["id"].is_number_integer()) languageId = c["id"].get<int>();
        if (type == "Text") {
          // Only the vertical scale applies to type: size 40 under a scale of 0.6 is 24 and gets
          // reported.
          const float font = Field(c, "fontSize", 40) * scaleY;
          if (font < LayoutSizes::kMinFontSize)
            out_.Add(file_, line, "text at " + path + " is " + Number(font) + " px; the least readable size is " +
                                      Number(LayoutSizes::kMinFontSize));
          // A long text that shrinks to fit may go a little under it.
          const float smallest = Field(c, "minFontSize", 0) * scaleY;
          if (smallest > 0 && smallest < LayoutSizes::kMinShrunkFontSize)
            out_.Add(file_, line, "text at " + path + " shrinks to " + Number(smallest) +
                                      " px; the least a text may shrink to is " + Number(LayoutSizes::kMinShrunkFontSize));
        }
      }

    // A second pass, since a LanguageText may stand after the Text and its id is known only once
    // all components are read. Box and font sizes go out unscaled, both in the node's own units.
    if (node.contains("components"))
      for (const nlohmann::json& c : node["components"])
        if (c.is_object() && c.value("type", "") == "Text")
          boxes_.push_back({path, line, own.w, own.h, Field(c, "fontSize", 40), Field(c, "minFontSize", 0),
                            c.value("wrap", true), languageId.value_or(0)});

    Hits hits{hit, hit && Fits(shown)};
    if (node.contains("children") && node["children"].is_array())
      for (const nlohmann::json& child : node["children"])
        if (child.is_object()) {
          // The child gets the unscaled size, because the scales are passed beside it and would
          // otherwise count twice.
          const Hits inner = Walk(child, path, own, scaleX, scaleY, gridCell ? &*gridCell : nullptr);
          hits.any = hits.any || inner.any;
          hits.fits = hits.fits || inner.fits;
        }
    // A button with nothing to hit cannot be tapped at all.
    if (button && hits.any && !Fits(shown) && !hits.fits)
      out_.Add(file_, line, "button " + path + " is " + Number(shown.w) + "x" + Number(shown.h) +
                                " with no hit area of " + Number(LayoutSizes::kMinTapSize) + "x" +
                                Number(LayoutSizes::kMinTapSize));
    return hits;
  }

 private:
  // The slack of 0.05 absorbs float rounding: 95.96 passes, 95.9 does not.
  static bool Fits(Size s) { return s.w + 0.05f >= LayoutSizes::kMinTapSize && s.h + 0.05f >= LayoutSizes::kMinTapSize; }

  // Nodes come in the text's order, each name before its children.
  int LineOf(const std::string& name) {
    const std::string key = "\"name\"";
    size_t at = from_;
    while ((at = text_.find(key, at)) != std::string::npos) {
      size_t value = text_.find('"', at + key.size());
      // The closing quote must follow too, so that looking for "Slider" does not stop at
      // "SliderBG".
      if (value != std::string::npos && text_.compare(value + 1, name.size(), name) == 0 &&
          text_[value + 1 + name.size()] == '"')
        break;
      at += key.size();
    }
    // A name that is not found leaves the cursor where it was, so later nodes can still be placed.
    if (at == std::string::npos) return 1;
    // Moving past the match lets a second node of the same name find its own line.
    from_ = at + key.size();
    return int(std::count(text_.begin(), text_.begin() + std::ptrdiff_t(at), '\n')) + 1;
  }

  const std::string& file_;
  const std::string& text_;
  Diagnostics& out_;
  std::vector<TextBox>& boxes_;
  size_t from_ = 0;
};

}  // namespace

std::vector<TextBox> LayoutSizes::Check(const std::string& file, const std::string& text, const nlohmann::json& root,
                                        Diagnostics& out) {
  std::vector<TextBox> boxes;
  // A root that is not an object gives an empty list and no message.
  if (root.is_object()) Walker(file, text, out, boxes).Walk(root, "", {kReferenceWidth, kReferenceHeight}, 1, 1);
  return boxes;
}

}  // namespace pipeline
