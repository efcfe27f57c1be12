/*
 * Feeds taps, keys, typed text and IME compositions through Input and EventSystem to an
 * InputField, then compares its value with what its Text component shows. The two differ on
 * purpose: the shown text can also hold a caret, a composition or an ellipsis. Listeners
 * registered in SetUp collect each change and each end of editing, so tests can also check that
 * nothing was reported.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <functional>

#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/input/PointerTestScene.h"
#include "platform/render/TestPages.h"
#include "platform/text/FontCache.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using namespace platform;
using pointer_test::Box;

namespace {

class InputFieldTest : public ::testing::Test {
 protected:
  // The order matters: events is built on scene and input on events, and they are destroyed in
  // reverse.
  Scene scene{{1000, 1000}};
  EventSystem events{scene};
  Input input{events};
  Node* node = Box(scene.root(), "InputField", {0, 0, 400, 80});
  ui::InputField& field = node->Add<ui::InputField>();
  ui::Text* text = nullptr;
  Node* placeholder = nullptr;
  std::vector<std::string> changes, ends;

  void SetUp() override {
    text = &Box(*node, "Text", {0, 0, 400, 80}, false)->Add<ui::Text>();
    placeholder = Box(*node, "Placeholder", {0, 0, 400, 80}, false);
    field.SetTextComponent(text);
    field.SetPlaceholder(placeholder);
    field.AddValueChangedListener([&](const std::string& s) { changes.push_back(s); });
    field.AddEndEditListener([&](const std::string& s) { ends.push_back(s); });
  }
  void Tap(Vec2 p) {
    input.PointerDown(p);
    input.PointerUp(p);
  }
};

TEST_F(InputFieldTest, TapTypeAndEnter) {
  EXPECT_TRUE(placeholder->activeSelf());
  // Typed without focus, so it must appear neither in the value nor in the changes checked at the
  // end.
  input.TextInput("lost");  // not focused yet
  Tap({100, 40});
  EXPECT_TRUE(field.isFocused());
  input.TextInput("An");
  input.TextInput("na");
  EXPECT_EQ(text->text(), "Anna|") << "the caret shows where typing goes";
  EXPECT_FALSE(placeholder->activeSelf());
  input.Key(SDLK_RETURN);
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(text->text(), "Anna");
  input.TextInput("x");
  EXPECT_EQ(field.text(), "Anna");
  // One entry for each input that changed the value; the text typed before the focus and after
  // Enter left none.
  EXPECT_EQ(changes, (std::vector<std::string>{"An", "Anna"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"Anna"}));
}

TEST_F(InputFieldTest, BackspaceRemovesWholeCharacters) {
  field.ActivateInputField();
  input.TextInput("a\xE5\xA8\x83");  // "a" and a Chinese character
  input.Key(SDLK_BACKSPACE);
  EXPECT_EQ(field.text(), "a");
  input.Key(SDLK_BACKSPACE);
  input.Key(SDLK_BACKSPACE);  // nothing left: no change heard
  EXPECT_EQ(field.text(), "");
  EXPECT_TRUE(placeholder->activeSelf());
  // The typed text, "a" and the empty text; the third backspace adds nothing.
  EXPECT_EQ(changes.size(), 3u);
}

TEST_F(InputFieldTest, CharacterLimitCountsCharacters) {
  field.SetCharacterLimit(3);
  field.ActivateInputField();
  input.TextInput("\xE5\xA8\x83\xE5\xA8\x83");
  input.TextInput("ab");
  // The two Chinese characters take six bytes but count as two, so one place is left and only the
  // "a" of "ab" gets in.
  EXPECT_EQ(field.text(), "\xE5\xA8\x83\xE5\xA8\x83" "a");
  input.TextInput("c");  // full: ignored and unheard
  EXPECT_EQ(changes.size(), 2u);
  field.SetText("abcdef");
  EXPECT_EQ(field.text(), "abc");
}

TEST_F(InputFieldTest, CompositionShowsButIsNotTheValue) {
  field.ActivateInputField();
  input.TextInput("I ");
  input.TextEditing("ni");
  EXPECT_EQ(text->text(), "I ni|");
  EXPECT_EQ(field.text(), "I ");
  input.Key(SDLK_BACKSPACE);  // the IME's while composing
  EXPECT_EQ(field.text(), "I ");
  input.TextEditing("");
  input.TextInput("\xE4\xBD\xA0");
  EXPECT_EQ(text->text(), "I \xE4\xBD\xA0|");
  // The composed "ni" was shown but never reported; only the committed character was.
  EXPECT_EQ(changes, (std::vector<std::string>{"I ", "I \xE4\xBD\xA0"}));
}

TEST_F(InputFieldTest, FocusSelectsTheWholeTextSoTheFirstKeyReplacesIt) {
  struct Case {
    const char* what;
    std::function<void(Input&)> key;
    const char* value;
  };
  // The composition leaves an empty value: it removes the selected text at once, but its own "m"
  // is not part of the value until committed.
  const Case cases[] = {
      {"typing replaces", [](Input& in) { in.TextInput("Mia"); }, "Mia"},
      {"backspace clears", [](Input& in) { in.Key(SDLK_BACKSPACE); }, ""},
      {"a composition replaces", [](Input& in) { in.TextEditing("m"); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    field.SetTextWithoutNotify("Doll 1");
    field.ActivateInputField();
    EXPECT_TRUE(field.allSelected());
    EXPECT_EQ(text->text(), "Doll 1");
    EXPECT_NE(text->color(), Color::White()) << "shown selected";
    c.key(input);
    EXPECT_FALSE(field.allSelected());
    EXPECT_EQ(field.text(), c.value);
    EXPECT_EQ(text->color(), Color::White());
    // Without this the field would stay focused, and the next case would not begin with a new
    // focus that selects the text.
    field.DeactivateInputField();
  }
}

TEST_F(InputFieldTest, ControlCharactersAndBrokenBytesAreDropped) {
  field.ActivateInputField();
  // The last two bytes begin a three-byte character whose third byte is missing, so they are
  // dropped along with the newline, tab and delete.
  input.TextInput("a\nb\tc\x7F\xE5\xA8");
  EXPECT_EQ(field.text(), "abc");
}

TEST_F(InputFieldTest, SetTextNotifiesOnlyChanges) {
  field.SetText("Bea");
  field.SetText("Bea");
  field.SetTextWithoutNotify("Cleo");
  // The second SetText repeats the value and the third call is the silent one, so only the first
  // is heard.
  EXPECT_EQ(changes, (std::vector<std::string>{"Bea"}));
  EXPECT_EQ(text->text(), "Cleo");
  EXPECT_FALSE(placeholder->activeSelf());
}

TEST_F(InputFieldTest, FocusMovesBetweenFieldsAndEndsOnATapOutside) {
  Node* other = Box(scene.root(), "Other", {0, 500, 400, 80});
  auto& second = other->Add<ui::InputField>();
  field.ActivateInputField();
  // Lands in the second box, which covers y from 500 to 580, so one tap ends the first field's
  // editing and starts the second's.
  Tap({100, 540});
  EXPECT_FALSE(field.isFocused());
  EXPECT_TRUE(second.isFocused());
  EXPECT_EQ(ends.size(), 1u);
  input.TextInput("z");
  EXPECT_EQ(second.text(), "z");
  // A tap on nothing ends the editing too.
  Tap({900, 900});
  EXPECT_FALSE(second.isFocused());
}

TEST_F(InputFieldTest, NotInteractableCannotBeFocused) {
  field.interactable = false;
  Tap({100, 40});
  // Both ways to the focus, a tap and a direct call, have to be refused.
  field.ActivateInputField();
  EXPECT_FALSE(field.isFocused());
}

TEST_F(InputFieldTest, AOneLineFieldCutsWhatDoesNotFitWithAnEllipsis) {
  if (!std::filesystem::exists(testpages::FontPath())) GTEST_SKIP() << "no test font";
  auto fonts = FontCache::Open(testpages::FontPath());
  ASSERT_TRUE(fonts);
  scene.SetFonts(fonts.get());
  text->SetFontSize(40);
  field.SetOneLine(true);
  EXPECT_FALSE(text->wrap());
  struct Case {
    const char* name;
    bool cut;
  };
  for (const Case& c : {Case{"Mia", false}, Case{"Princess Snowflake Sunny", true}, Case{"长长长长长长长长长长长长", true}}) {
    SCOPED_TRACE(c.name);
    field.SetText(c.name);
    EXPECT_EQ(field.text(), c.name) << "the name itself is kept";
    // The ellipsis belongs to the shown text only and must be absent when the name fits.
    EXPECT_EQ(text->text().ends_with("\u2026"), c.cut) << text->text();
    EXPECT_LE(text->preferredWidth(), 400);
  }
  // A text that may shrink is cut only when it does not fit at its smallest size.
  text->SetMinFontSize(20);
  field.SetText("Princess Snowflake Sunny");
  EXPECT_EQ(text->text(), "Princess Snowflake Sunny");
  // The size gives way first: at something below 40 the whole name fits, so nothing is cut.
  EXPECT_LT(text->shownFontSize(), 40);
  EXPECT_LE(text->preferredWidth(), 400);
  // The font cache is a local and is destroyed before the fixture's scene, so the scene must let
  // go of it here.
  scene.SetFonts(nullptr);
}

TEST_F(InputFieldTest, DestroyedWhileFocused) {
  field.ActivateInputField();
  // The field goes while it still has the focus. After the flush the fixture's node and field must
  // not be used; the inputs that follow only have to find no receiver.
  node->Destroy();
  scene.FlushDestroys();
  input.TextInput("no crash");
  input.Key(SDLK_RETURN);
  SUCCEED();
}

}  // namespace
