#pragma once
// Reading windows aloud for players who cannot read yet. The parents' corner
// sets the mode (store key "ReadAloud"); the default is off, the game as it
// plays without it. Every window a child must understand gets a speaker
// button in its top-left corner when the mode is on, a speech engine is
// there and the sound effects are on (speech sounds with them); with "questions read themselves" a window also reads itself when
// it opens.
#include <string_view>

namespace platform {
class Node;
}

namespace foundation {

class PanelBase;

enum class ReadAloudMode : int { Off = 0, Buttons = 1, ReadWhenOpened = 2 };

struct ReadAloud {
  static constexpr const char* kKey = "ReadAloud";
  // The speaker button's node, a child of the window's "BG" (or its root).
  static constexpr const char* kSpeakerNode = "ReadAloud";

  static ReadAloudMode Mode();
  static void SetMode(ReadAloudMode mode);
  // Whether the panel is a window a child reads (PanelBase::readAloud, on
  // the windows and tips layers).
  static bool IsChildWindow(const PanelBase& panel);
  // Called each time a panel is shown: adds, shows or hides its speaker and,
  // in ReadWhenOpened, has it read the window once its texts are set.
  static void WindowShown(PanelBase& panel);
  // The same for a question a screen shows over itself ("Save this doll
  // before you go?"): the speaker goes in its "bg".
  static void QuestionShown(platform::Node& question);

 private:
  // Adds, shows or hides the speaker in `host` reading the texts under `texts`.
  static void Offer(platform::Node& host, platform::Node& texts);
};

}  // namespace foundation
