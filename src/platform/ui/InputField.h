#pragma once
// A one-line text field. A tap (or ActivateInputField) gives it the text
// focus and opens the system's text input; typed text and IME composition
// then edit it, backspace removes the last character, return ends editing, as
// does focus going elsewhere. Its Text child shows the text (with any
// composition in progress); the placeholder node shows while it is empty.
#include <functional>
#include <string>
#include <string_view>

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

  std::string text_;
  std::string composition_;
  int characterLimit_ = 0;
  bool focused_ = false;
  ComponentRef<Text> textComponent_;
  NodeRef placeholder_;
  ListenerList<const std::string&> onValueChanged_;
  ListenerList<const std::string&> onEndEdit_;
};

}  // namespace platform::ui
