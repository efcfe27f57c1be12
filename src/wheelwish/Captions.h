#pragma once
// Small text helpers of the wheel and wish screens.
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Node.h"

namespace wheelwish {

// The component of a node that may be missing; null when either is.
template <class T>
T* ComponentAt(platform::Node* node) {
  return node ? node->Get<T>() : nullptr;
}

// Language text `id` with "{0}" (and "{1}") replaced.
std::string FormatText(int id, std::string_view arg0, std::string_view arg1 = {});
// Sets the Text of `node` (nothing when it or its Text is missing).
void SetText(platform::Node* node, std::string text);
// The '#'-separated ids of a "global" entry; bad pieces are logged and skipped.
std::vector<int> GlobalIdList(std::string_view key);
// A "global" integer, or `fallback` (logged) when it is missing or not a number.
int GlobalIntOr(std::string_view key, int fallback);

}  // namespace wheelwish
