/*
 * Holds the committed UTF-8 text apart from the composition still being typed, and has Refresh
 * rebuild the display from both. Text set by code passes through Assign, while typed input arrives
 * by OnTextInput, OnTextEditing and OnKey, which do nothing unless the field is focused.
 * ActivateInputField takes the scene's text focus before it opens the keyboard. Return,
 * deactivation and loss of focus all finish in EndEdit, which closes the session and then tells
 * the end-edit listeners.
 */
#include "platform/ui/InputField.h"

#include <SDL.h>

#include <vector>

#include "platform/input/ScreenKeyboard.h"
#include "platform/input/TextFocus.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

namespace platform::ui {

namespace {

// Length of the UTF-8 sequence starting at s[i], or 0 when it is not valid.
std::size_t SequenceLength(std::string_view s, std::size_t i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char lead = byte(i);
  // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so C3 A9 is a sequence of two. A
  // continuation byte in this place matches no pattern and gives 0.
  std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  return n;
}

// Appends the valid characters of `in`, without control characters (a one-line
// field), until `out` holds `limit` characters (0: no limit).
void AppendClean(std::string& out, std::string_view in, int limit) {
  // The limit covers what is already there, so existing characters are counted first. With a limit
  // of 5 and three characters in place, two more are taken.
  std::size_t count = 0;
  for (std::size_t i = 0; i < out.size();) {
    std::size_t n = SequenceLength(out, i);
    i += n ? n : 1;
    ++count;
  }
  for (std::size_t i = 0; i < in.size();) {
    std::size_t n = SequenceLength(in, i);
    if (n == 0) {  // a stray byte is dropped
      ++i;
      continue;
    }
    unsigned char c = static_cast<unsigned char>(in[i]);
    if (n > 1 || (c >= 0x20 && c != 0x7F)) {
      // Tested only for characters that would be kept, so dropped bytes and control characters use
      // up none of the limit.
      if (limit > 0 && count >= std::size_t(limit)) return;
      out.append(in.substr(i, n));
      ++count;
    }
    i += n;
  }
}

void RemoveLastCharacter(std::string& s) {
  if (s.empty()) return;
  // Steps back over continuation bytes to the lead byte: for 61 C3 A9, i goes from 2 to 1 and only
  // 61 remains.
  std::size_t i = s.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
  s.erase(i);
}

constexpr const char* kCaret = "|";
constexpr const char* kEllipsis = "\u2026";
// The selected text's colour: a selection highlight without a second graphic.
constexpr Color kSelectionColor{0.16f, 0.45f, 0.85f, 1.0f};

// Byte offsets where each character of a UTF-8 text starts, and its end.
std::vector<std::size_t> CharacterStarts(const std::string& s) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < s.size();) {
    starts.push_back(i);
    const std::size_t n = SequenceLength(s, i);
    i += n ? n : 1;
  }
  // The closing entry makes starts[k] the byte length of the first k characters, and keeps the
  // list non-empty for an empty text.
  starts.push_back(s.size());
  return starts;
}

}  // namespace

InputField::~InputField() {
  if (focused_) ScreenKeyboard::Hide(*this);
}

bool InputField::IsInteractable() const { return interactable && GroupsInteractable(node()); }

void InputField::SetText(std::string_view text) { Assign(text, true); }
void InputField::SetTextWithoutNotify(std::string_view text) { Assign(text, false); }

void InputField::Assign(std::string_view text, bool notify) {
  std::string clean;
  AppendClean(clean, text, characterLimit_);
  // The comparison uses the cleaned and cut text, so input differing only in what was dropped is
  // no change and notifies nobody.
  if (clean == text_) return;
  text_ = std::move(clean);
  Refresh();
  if (notify) onValueChanged_.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit < 0 ? 0 : limit;
  // Assigning the text to itself cuts it to the new limit: 3 turns "Doll 1" into "Dol". Listeners
  // hear of it only if something was cut.
  if (characterLimit_ > 0) Assign(std::string(text_), true);
}

void InputField::SetTextComponent(Text* text) {
  textComponent_ = text ? text->node().GetRef<Text>() : ComponentRef<Text>();
  // Kept so that Refresh can put it back once the selection colour is no longer wanted.
  if (text) textColor_ = text->color();
  if (text && oneLine_) text->SetWrap(false);
  Refresh();
}

void InputField::SetOneLine(bool oneLine) {
  oneLine_ = oneLine;
  if (Text* t = textComponent_.get(); t && oneLine) t->SetWrap(false);
  Refresh();
}

// Measures by writing trial texts into the component itself, so the caller must set the returned
// text afterwards, as Refresh does.
std::string InputField::Fitted(const std::string& text) const {
  Text* t = textComponent_.get();
  if (!t || !oneLine_) return text;
  const float width = t->node().rect().size().x;
  t->SetText(text);
  if (t->preferredWidth() <= width) return text;
  // The longest start of the text that fits with the ellipsis after it.
  const std::vector<std::size_t> starts = CharacterStarts(text);
  std::size_t low = 0, high = starts.size() - 1;
  while (low < high) {
    // Rounds up so the search always advances: with low 2 and high 3, rounding down would try 2
    // forever. If nothing fits, low stays 0 and the ellipsis stands alone.
    const std::size_t mid = (low + high + 1) / 2;
    t->SetText(text.substr(0, starts[mid]) + kEllipsis);
    if (t->preferredWidth() <= width)
      low = mid;
    else
      high = mid - 1;
  }
  return text.substr(0, starts[low]) + kEllipsis;
}

void InputField::SetPlaceholder(Node* placeholder) {
  placeholder_ = placeholder ? placeholder->ref() : NodeRef();
  Refresh();
}

void InputField::Refresh() {
  // The colour is reset only if it is still the selection colour, which leaves other colours
  // alone. While editing, the text is shown uncut.
  if (Text* t = textComponent_.get()) {
    if (allSelected_)
      t->SetColor(kSelectionColor);
    else if (t->color() == kSelectionColor)
      t->SetColor(textColor_);
    if (!focused_)
      t->SetText(Fitted(text_));
    else if (allSelected_)
      t->SetText(text_);
    else
      t->SetText(text_ + composition_ + kCaret);
  }
  if (Node* p = placeholder_.get()) p->SetActive(text_.empty() && composition_.empty());
}

void InputField::ActivateInputField() {
  if (focused_ || !IsInteractable() || !isActiveAndEnabled()) return;
  // focused_ is still false here, so if OnFocusLost reached this field during the call, EndEdit
  // would ignore it.
  TextFocus::Of(node().scene()).Set(*this, node());
  focused_ = true;
  // The first key replaces the whole text ("Doll 1" is typed over, not after).
  allSelected_ = !text_.empty();
  Refresh();
  ScreenKeyboard::Show(*this, text_, ScreenArea(), characterLimit_);
}

RectI InputField::ScreenArea() const {
  Vec2 corners[4];
  node().rect().WorldCorners(corners);
  // The bounds of all four corners are taken, so a rotated field is still covered.
  Vec2 low = corners[0], high = corners[0];
  for (const Vec2& c : corners) {
    low = {std::min(low.x, c.x), std::min(low.y, c.y)};
    high = {std::max(high.x, c.x), std::max(high.y, c.y)};
  }
  // The scene's y grows upwards; the screen's downwards.
  const float screenHeight = node().scene().screenSize().y;
  // The top edge comes from the highest y: on a screen 1920 high, a field from y 100 to 180 starts
  // at 1740 and is 80 high.
  return {int(low.x), int(screenHeight - high.y), int(high.x - low.x), int(high.y - low.y)};
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  TextFocus& focus = TextFocus::Of(node().scene());
  // Clearing is right only while the focus is ours; otherwise it would end another target's
  // editing.
  if (focus.target() == this)
    focus.Clear();  // tells us through OnFocusLost
  else
    EndEdit();
}

void InputField::OnFocusLost() { EndEdit(); }

void InputField::EndEdit() {
  // Makes a second call harmless, so listeners hear one end per session. An unfinished composition
  // is discarded, not committed.
  if (!focused_) return;
  focused_ = false;
  allSelected_ = false;
  composition_.clear();
  Refresh();
  ScreenKeyboard::Hide(*this);
  // Last, so a listener that activates the field again does not have its new keyboard hidden.
  onEndEdit_.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnTextInput(std::string_view text) {
  if (!focused_) return;
  std::string before = text_;
  // Read before both are reset: typing the same text over a selection changes no value, yet the
  // highlight or composition must still be redrawn away.
  bool composing = !composition_.empty() || allSelected_;
  composition_.clear();
  if (allSelected_) text_.clear();
  allSelected_ = false;
  AppendClean(text_, text, characterLimit_);
  if (text_ == before) {
    if (composing) Refresh();
    return;
  }
  Refresh();
  onValueChanged_.Invoke(text_);
}

void InputField::OnTextEditing(std::string_view composition) {
  if (!focused_) return;
  std::string next;
  // The limit is not applied to a composition, only to the text finally committed through
  // OnTextInput.
  AppendClean(next, composition, 0);
  // An empty composition arriving when none is in progress stops here, so it leaves the selection
  // intact.
  if (next == composition_) return;
  // A composition starts the replacement of a selected text.
  if (allSelected_ && !next.empty()) {
    allSelected_ = false;
    text_.clear();
    onValueChanged_.Invoke(text_);
  }
  composition_ = std::move(next);
  Refresh();
}

void InputField::OnKey(SDL_Keycode key) {
  if (!focused_) return;
  if (key == SDLK_RETURN) {
    DeactivateInputField();
  } else if (key == SDLK_BACKSPACE && composition_.empty() && !text_.empty()) {
    // While composing, the IME owns backspace and sends a new composition.
    if (allSelected_)
      text_.clear();
    else
      RemoveLastCharacter(text_);
    allSelected_ = false;
    Refresh();
    onValueChanged_.Invoke(text_);
  }
}

}  // namespace platform::ui
