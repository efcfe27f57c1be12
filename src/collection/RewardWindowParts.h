#pragma once
// Where on the dice board a reward picture flies to.
#include <string>

namespace platform {
class Node;
}  // namespace platform

namespace collection {

// The node at `path` under the live dice board, or null.
platform::Node* BoardNode(const std::string& path);

}  // namespace collection
