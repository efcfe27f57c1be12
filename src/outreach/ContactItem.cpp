/*
 * Turns a contact record into a working list entry: icon, name, link text, underline and a click
 * listener. Most child nodes are optional and skipped when absent, but without urlNameText the
 * entry stays unwired. CopiedText prepares what the copy listener later puts on the clipboard.
 */
#include "outreach/ContactItem.h"

#include <algorithm>

#include "foundation/loading/Assets.h"
#include "foundation/ports/Links.h"
#include "platform/core/Verify.h"
#include "platform/scene/Node.h"
#include "platform/system/Clipboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace outreach {

void ContactItem::Fill(platform::Node& entry, const ContactData& data, std::function<void()> copyToast) {
  if (platform::Node* icon = entry.Find("icon"))
    if (auto* image = icon->Get<platform::ui::Image>())
      image->SetSprite(foundation::SheetSprite("outreach", data.icon));
  if (platform::Node* name = entry.Find("nameText"))
    if (auto* text = name->Get<platform::ui::Text>()) text->SetText(data.socialname);
  // One line break in the link text is enough to choose the lower position: "a\nb" gives y -58,
  // "ab" gives -38.
  const bool twoLines = data.linkName.find('\n') != std::string::npos;
  const platform::Vec2 at{kTextX, twoLines ? kTwoLinesY : kOneLineY};
  if (platform::Node* underline = entry.Find("underLine")) underline->rect().SetAnchoredPosition(at);
  platform::Node* link = entry.Find("urlNameText");
  if (!platform::Verify(link != nullptr, "Contact entry without urlNameText")) return;
  link->rect().SetAnchoredPosition(at);
  auto* text = link->Get<platform::ui::Text>();
  if (text) text->SetText(data.linkName);
  // The line is as long as the link text, as an underline is.
  if (platform::Node* line = entry.Find("underLine/line"); line && text) {
    const platform::Vec2 size = line->rect().sizeDelta();
    // Measured after SetText, since the width depends on the new text. Text 300 wide in a box of
    // 250 gets a line of 250.
    line->rect().SetSizeDelta({std::min(text->preferredWidth(), link->rect().sizeDelta().x), size.y});
  }
  auto* button = link->Get<platform::ui::Button>();
  if (!button) return;
  if (data.formLink) {
    button->AddClickListener([address = data.arriveLink] { foundation::ports::Links::Get().Open(address); });
  } else {
    // The text is cleaned once, at wiring; the toast runs only if the clipboard accepted it.
    button->AddClickListener([copied = CopiedText(data.linkName), toast = std::move(copyToast)] {
      if (platform::SetClipboardText(copied) && toast) toast();
    });
  }
}

std::string ContactItem::CopiedText(const std::string& linkName) {
  std::string copied;
  for (char c : linkName)
    if (c != '\n' && c != '\r') copied += c;
  return copied;
}

}  // namespace outreach
