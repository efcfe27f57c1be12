#pragma once
// The system clipboard, UTF-8 text only. Needs SDL's video started.
#include <string>
#include <string_view>

namespace platform {

bool SetClipboardText(std::string_view text);
// Empty when the clipboard holds no text.
std::string GetClipboardText();

}  // namespace platform
