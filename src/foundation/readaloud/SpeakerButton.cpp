/*
 * Puts a button on a window that reads the window's visible texts aloud and tints the one being
 * spoken. Read collects the texts in tree order, keeps each node with its colour, and passes the
 * strings to the speech port; Update then maps the port's sounding part back to a text until
 * speech ends. reader_ marks whose reading is current, so another button taking over makes the
 * earlier one restore its colours.
 */
#include "foundation/readaloud/SpeakerButton.h"

#include <functional>

#include "foundation/loading/Assets.h"
#include "foundation/ports/Speech.h"
#include "foundation/readaloud/ReadAloud.h"
#include "foundation/settings/ParentSettings.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace foundation {

namespace {
constexpr float kSize = 112, kInset = 28;

bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// Visible: active, not faded out by a canvas group, with something to say.
platform::ui::Text* Readable(const platform::Node& node) {
  auto* text = node.Get<platform::ui::Text>();
  if (!text || !node.activeInHierarchy() || Blank(text->text()) || text->color().a <= 0) return nullptr;
  return platform::GroupAlpha(node) > 0 ? text : nullptr;
}

// Walks the tree depth first, a parent before its children, so texts are spoken in child order; an
// inactive node or the skipped speaker cuts off its whole subtree.
void Collect(platform::Node& node, const platform::Node* skip, const std::function<void(platform::Node&)>& take) {
  if (&node == skip || !node.activeSelf()) return;
  if (Readable(node)) take(node);
  for (std::size_t i = 0; i < node.childCount(); ++i) Collect(*node.child(i), skip, take);
}
}  // namespace

SpeakerButton::SpeakerButton(platform::Node& window) : window_(window.ref()) {}

SpeakerButton& SpeakerButton::Create(platform::Node& host, platform::Node& window) {
  platform::Node* node = host.AddChild(ReadAloud::kSpeakerNode);
  platform::RectTransform& rect = node->rect();
  rect.SetAnchors({0, 1}, {0, 1});
  rect.SetPivot({0, 1});
  rect.SetAnchoredPosition({kInset, -kInset});
  rect.SetSizeDelta({kSize, kSize});
  node->Add<platform::ui::Image>().SetSprite(SheetSprite("playtime", "speaker"));
  auto& speaker = node->Add<SpeakerButton>(window);
  // The listener holds a ref, not a pointer, so a click after the speaker is gone does nothing.
  node->Add<platform::ui::Button>().AddClickListener([ref = node->GetRef<SpeakerButton>()] {
    if (SpeakerButton* button = ref.get()) button->Read();
  });
  return speaker;
}

std::vector<std::string> SpeakerButton::WindowTexts() const {
  std::vector<std::string> parts;
  if (platform::Node* window = window_.get())
    Collect(*window, &node(), [&parts](platform::Node& n) { parts.push_back(n.Get<platform::ui::Text>()->text()); });
  return parts;
}

void SpeakerButton::Read() {
  readSoon_ = false;
  platform::Node* window = window_.get();
  if (!window) return;
  // Restores colours and empties texts_ first; otherwise Collect could record the tint as a text's
  // own colour, and part numbers would no longer match the entries.
  Finish();
  std::vector<std::string> parts;
  Collect(*window, &node(), [this, &parts](platform::Node& n) {
    auto* text = n.Get<platform::ui::Text>();
    parts.push_back(text->text());
    texts_.push_back({n.ref(), text->color()});
  });
  if (parts.empty()) return;
  reader_ = this;
  ports::Speech::Get().Speak(std::move(parts), ParentSettings::Instance().ShownLanguage());
}

void SpeakerButton::Update() {
  // A question that fades in is read once it starts to show.
  if (platform::Node* window = window_.get(); readSoon_ && window && platform::GroupAlpha(*window) > 0) Read();
  if (texts_.empty()) return;
  const int part = reader_ == this ? ports::Speech::Get().SoundingPart() : -1;
  if (part < 0 || part >= int(texts_.size())) {
    Finish();
    return;
  }
  Highlight(part);
  // Frames keep coming while a voice speaks, so the tint follows it.
  node().scene().RequestFrame();
}

// Moving from part 0 to part 1 gives text 0 its saved colour back and tints text 1; -1 only
// restores.
void SpeakerButton::Highlight(int part) {
  if (part == highlighted_) return;
  auto tint = [this](int index, bool heard) {
    if (index < 0) return;
    const Heard& h = texts_[std::size_t(index)];
    if (platform::Node* n = h.node.get())
      if (auto* text = n->Get<platform::ui::Text>()) text->SetColor(heard ? kHeard : h.color);
  };
  tint(highlighted_, false);
  tint(part, true);
  highlighted_ = part;
}

void SpeakerButton::Finish() {
  // Must come before the clear, as Highlight looks up the saved colour in texts_.
  Highlight(-1);
  texts_.clear();
}

void SpeakerButton::OnDestroy() {
  // Only the current reader stops the voice, so closing an older window leaves a newer one's
  // reading alone.
  if (reader_ != this) return;
  reader_ = nullptr;
  ports::Speech::Get().Stop();
}

}  // namespace foundation
