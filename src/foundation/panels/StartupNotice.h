#pragma once
// A toast left for the next start of the game in this run (a restored
// backup starts the game anew and says so once the title is shown).
namespace foundation {

struct StartupNotice {
  // The language id of the text to show; a later one replaces it.
  static void Leave(int textId);
  // Shows the text left, once.
  static void ShowPending();
};

}  // namespace foundation
