#pragma once
// A text of the player's language for a window shown before the game has
// started (and without starting it): the language the parents' corner chose,
// else the device's, read from the content's tables.
#include <string>

namespace platform {
class Engine;
}

namespace foundation {

// The text of language id `id`; the id itself when the tables cannot be read.
std::string StartupText(platform::Engine& engine, int id);

}  // namespace foundation
