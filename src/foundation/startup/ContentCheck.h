#pragma once
// What the game cannot start without: a content folder holding the table
// bundle, the scene layout and the font. Checked before the engine starts,
// so bad content ends the program at once instead of showing a black screen.
#include <optional>
#include <string>

namespace foundation {

// One line naming the missing folder or file, or nullopt when all is there.
std::optional<std::string> MissingContent(const std::string& contentFolder);

}  // namespace foundation
