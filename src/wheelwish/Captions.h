#pragma once
// Small text helpers of the wheel and wish screens and their cells.
#include <string>
#include <string_view>

namespace platform {
class Node;
}  // namespace platform

namespace wheelwish {

// Language text `id` with "{0}" (and "{1}") replaced.
std::string FormatText(int id, std::string_view arg0, std::string_view arg1 = {});
// Sets the Text of `node` (nothing when it or its Text is missing).
void SetText(platform::Node* node, std::string text);

}  // namespace wheelwish
