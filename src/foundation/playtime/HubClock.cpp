/*
 * Puts a countdown on the hub screen. Show keeps no pointers: it looks up the hub and the clock
 * node on each call, so a hub built anew simply gets a new clock. Make runs only when there is
 * time to show and no clock yet; later calls switch the node on or off and rewrite its text.
 */
#include "foundation/playtime/HubClock.h"

#include <algorithm>

#include "foundation/loading/Assets.h"
#include "foundation/panels/PanelController.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace foundation {

namespace {
constexpr platform::Color kInk{0.35f, 0.27f, 0.38f, 1}, kPaper{1, 0.97f, 0.98f, 1};

platform::Node* Make(platform::Node& hub) {
  platform::Node* clock = hub.AddChild(HubClock::kNode);
  platform::RectTransform& rect = clock->rect();
  // Anchors and pivot share the hub's top centre, so the offset of -800 below measures from the
  // hub's top edge to the pill's.
  rect.SetAnchors({0.5f, 1}, {0.5f, 1});
  rect.SetPivot({0.5f, 1});
  // Below the room's window, clear of the hub's buttons.
  rect.SetAnchoredPosition({0, -800});
  rect.SetSizeDelta({250, 104});
  auto& pill = clock->Add<platform::ui::Image>();
  pill.SetSprite(SheetSprite("dressui", "button"));
  pill.SetType(platform::ui::Image::Type::Sliced);
  pill.SetColor(kPaper);
  pill.raycastTarget = false;
  auto& face = clock->AddChild("Face")->Add<platform::ui::Image>();
  face.SetSprite(SheetSprite("playtime", "clock"));
  face.raycastTarget = false;
  platform::RectTransform& faceRect = face.node().rect();
  faceRect.SetAnchors({0, 0.5f}, {0, 0.5f});
  faceRect.SetPivot({0, 0.5f});
  faceRect.SetAnchoredPosition({12, 0});
  faceRect.SetSizeDelta({84, 84});
  platform::Node* left = clock->AddChild("Left");
  left->rect().SetAnchors({0, 0}, {1, 1});
  left->rect().SetPivot({0, 0.5f});
  left->rect().SetAnchoredPosition({96, 0});
  // The face ends at 12 + 84 = 96, where this text begins. Taking the same 96 off the stretched
  // width leaves 250 - 96 = 154, so the right edges still meet.
  left->rect().SetSizeDelta({-96, 0});
  auto& text = left->Add<platform::ui::Text>();
  text.SetFontSize(52);
  text.SetColor(kInk);
  text.SetWrap(false);
  text.SetAlignment(platform::ui::Text::Align::MiddleLeft);
  text.raycastTarget = false;
  return clock;
}
}  // namespace

void HubClock::Show(std::optional<int> secondsLeft) {
  platform::Node* hub = PanelController::Instance().PanelRoot(hubScreen);
  if (!hub) return;
  platform::Node* clock = hub->Find(kNode);
  if (!secondsLeft) {
    if (clock) clock->SetActive(false);
    return;
  }
  if (!clock) clock = Make(*hub);
  clock->SetActive(true);
  if (platform::Node* left = clock->Find("Left"))
    if (auto* text = left->Get<platform::ui::Text>()) text->SetText(Format(*secondsLeft));
}

std::string HubClock::Format(int secondsLeft) {
  // Time overrun shows as 0:00. Seconds under ten get a leading zero: 65 splits into 1 and 5 and
  // reads 1:05.
  const int s = std::max(0, secondsLeft);
  const int seconds = s % 60;
  return std::to_string(s / 60) + (seconds < 10 ? ":0" : ":") + std::to_string(seconds);
}

}  // namespace foundation
