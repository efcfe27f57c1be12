#pragma once
// The back key (Esc or Backspace on the desktop, a phone's back button) acts
// as the button a player would tap to leave the topmost open window or
// screen: its "Close", "closeBtn", "Return" or "No"; a notice or reward
// window without one is taken in with its "defaultButton", "YesButton" or
// full-screen "mask". A window or screen with none of them (the title, the
// room, the age question) asks before quitting the game.
namespace platform {
class Node;
namespace ui {
class Button;
}
}  // namespace platform

namespace foundation {

// The leave button of a panel's template: the frontmost one that a tap can
// reach (active, under shown and interactive groups); next to it a "Close"
// wins over a "Return", and both over a "No". Without one, the frontmost
// taking-in button, ranked the same way. Null when there is neither.
platform::ui::Button* BackButton(platform::Node& panelRoot);

// Presses the leave button of the topmost shown panel; without one, opens
// the quit question.
void PressBack();

}  // namespace foundation
