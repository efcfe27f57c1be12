#pragma once
// Fills one entry of the contact list from its record and wires its link
// text: a link entry opens its address (through the parental gate), any
// other entry copies its text and says so.
#include <functional>
#include <string>

#include "outreach/ContactData.h"

namespace platform {
class Node;
}

namespace outreach {

class ContactItem {
 public:
  static constexpr float kTextX = 235;
  static constexpr float kOneLineY = -38, kTwoLinesY = -58;

  // copyToast shows the copied-text toast.
  static void Fill(platform::Node& entry, const ContactData& data, std::function<void()> copyToast);
  // The text that goes on the clipboard: the link text without line breaks.
  static std::string CopiedText(const std::string& linkName);
};

}  // namespace outreach
