#pragma once
// A way out that records the links asked for and opens none of them.
//   testing_support::RecordingLinks links;
//   foundation::ports::Links::Binding bound{links};
#include <functional>
#include <string>
#include <vector>

#include "foundation/ports/Links.h"

namespace testing_support {

struct RecordingLinks final : foundation::ports::Links {
  void Open(const std::string& url, std::function<void()>) override { opened.push_back(url); }

  std::vector<std::string> opened;
};

}  // namespace testing_support
