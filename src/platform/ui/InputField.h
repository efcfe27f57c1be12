#pragma once
// A text field. A tap (or ActivateInputField) gives it the text focus and
// opens the system's text input with the whole text selected, so typing
// replaces it and backspace clears it; then typed text and IME composition
// edit it, backspace removes the last character, return ends editing, as
// does focus going elsewhere. Its Text child shows the text (with any
// composition in progress and a caret at its end while editing; a selected
// text in the selection colour); the placeholder node shows while it is
// empty. A one-line field shows its text on one line, cut with "…" to fit.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/input/ListenerList.h"
#include "platform/input/PointerHandlers.h"
#include "platform/input/TextInputTarget.h"
#include "platform/scene/Component.h"

namespace platform::ui {

class Text;

class InputField : public Component, public PointerClickHandler, public TextInputTarget {
 public:
  using ListenerId = ListenerList<const std::string&>::Id;
  ~InputField() override;

  bool interactable = true;
  bool IsInteractable() const;

  const std::string& text() const { return text_; }
  // Replaces the text (cut to the character limit); value-changed hears it when it differs.
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);

  // Maximum length in characters (not bytes); 0 is no limit.
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);

  void SetTextComponent(Text* text);
  // One line, cut with "…" where it does not fit (a name under a picture).
  void SetOneLine(bool oneLine);
  bool allSelected() const { return allSelected_; }
  void SetPlaceholder(Node* placeholder);
  Text* textComponent() const { return textComponent_.get(); }
  Node* placeholder() const { return placeholder_.get(); }

  bool isFocused() const { return focused_; }
  // Starts editing as a tap would.
  void ActivateInputField();
  void DeactivateInputField();

  ListenerId AddValueChangedListener(std::function<void(const std::string&)> l) { return onValueChanged_.Add(std::move(l)); }
  void RemoveValueChangedListener(ListenerId id) { onValueChanged_.Remove(id); }
  ListenerId AddEndEditListener(std::function<void(const std::string&)> l) { return onEndEdit_.Add(std::move(l)); }
  void RemoveEndEditListener(ListenerId id) { onEndEdit_.Remove(id); }

  void OnPointerClick(PointerEventData& data) override;
  void OnTextInput(std::string_view text) override;
  void OnTextEditing(std::string_view composition) override;
  void OnKey(SDL_Keycode key) override;
  void OnFocusLost() override;

 private:
  void Assign(std::string_view text, bool notify);
  void EndEdit();
  void Refresh();
  // `text` as it fits the text component's width on one line.
  std::string Fitted(const std::string& text) const;
  // Where the field is on the screen, for the keyboard (pixels, y down).
  RectI ScreenArea() const;

  std::string text_;
  std::string composition_;
  int characterLimit_ = 0;
  bool focused_ = false;
  bool allSelected_ = false;
  bool oneLine_ = false;
  Color textColor_;
  ComponentRef<Text> textComponent_;
  NodeRef placeholder_;
  ListenerList<const std::string&> onValueChanged_;
  ListenerList<const std::string&> onEndEdit_;
};

}  // namespace platform::ui
