#pragma once
// The back key (Esc on the desktop, a phone's back button) acts as the
// button a player would tap to leave the topmost open window or screen:
// its "Close", "Return" or "No". A window or screen without one (the title
// screen, the hub) ignores the key, and so does anything beneath it.
namespace platform {
class Node;
namespace ui {
class Button;
}
}  // namespace platform

namespace foundation {

// The leave button of a panel's template: the frontmost one that a tap can
// reach (active, under shown and interactive groups); next to it a "Close"
// wins over a "Return", and both over a "No". Null when there is none.
platform::ui::Button* BackButton(platform::Node& panelRoot);

// Presses the leave button of the topmost shown panel, if it has one.
void PressBack();

}  // namespace foundation
