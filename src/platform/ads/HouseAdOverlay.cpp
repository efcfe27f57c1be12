/*
 * Builds the banner and card nodes once, hidden, and then only fills, shows and hides them.
 * Showing stores the caller's wording and callbacks and returns a token from a counter that both
 * share; hiding needs that token and clears what was stored. Update runs the card's countdown,
 * while a routine keeps the overlay in front of its siblings at the end of each frame. Callbacks
 * are copied or moved out before they are called, because they may come back and hide or replace
 * what is showing.
 */
#include "platform/ads/HouseAdOverlay.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform::ads {

namespace {

constexpr Color kShade{0.08f, 0.05f, 0.12f, 0.88f};
constexpr Color kPaper{1.0f, 0.95f, 0.97f, 1};
constexpr Color kPicture{0.99f, 0.82f, 0.89f, 1};
constexpr Color kBadge{1.0f, 0.80f, 0.22f, 1};
constexpr Color kInk{0.28f, 0.12f, 0.30f, 1};
constexpr Color kCloseButton{0.84f, 0.27f, 0.52f, 1};
constexpr Color kStrip{0.99f, 0.87f, 0.92f, 1};

// Both anchors sit on one point, so the size delta is the box's own size; Fill stretches the
// anchors to the parent's corners instead and adds nothing.
Node* Box(Node& parent, const char* name, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
  Node* n = parent.AddChild(name);
  n->rect().SetAnchors(anchor, anchor);
  n->rect().SetPivot(pivot);
  n->rect().SetAnchoredPosition(position);
  n->rect().SetSizeDelta(size);
  return n;
}

Node* Fill(Node& parent, const char* name) {
  Node* n = parent.AddChild(name);
  n->rect().SetAnchors({0, 0}, {1, 1});
  n->rect().SetSizeDelta({0, 0});
  return n;
}

void Paint(Node& node, Color color) { node.Add<ui::Image>().SetColor(color); }

ui::Text& Write(Node& node, int size, Color color, ui::Text::Align align = ui::Text::Align::MiddleCenter,
                bool wrap = true) {
  auto& text = node.Add<ui::Text>();
  text.SetFontSize(size);
  text.SetColor(color);
  text.SetAlignment(align);
  text.SetWrap(wrap);
  return text;
}

// Labels stay on one line.
ui::Text& Label(Node& node, int size, Color color, ui::Text::Align align = ui::Text::Align::MiddleCenter) {
  return Write(node, size, color, align, false);
}

// Rounds up, so 4.2 seconds left reads 5 and the text reaches 1, not 0, during the last second.
// Only the first "{0}" is replaced, and a text without one is returned unchanged.
std::string WithSeconds(std::string text, double left) {
  std::string seconds = std::to_string(static_cast<int>(std::ceil(left)));
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, seconds);
  return text;
}

}  // namespace

HouseAdOverlay& HouseAdOverlay::Create(Engine& engine) {
  Node* root = engine.scene().root().AddChild("HouseAds");
  root->Add<ui::CanvasScaler>();
  return root->Add<HouseAdOverlay>(engine);
}

void HouseAdOverlay::Awake() { Build(); }

void HouseAdOverlay::Build() {
  Node& self = node();
  const Vec2 top{0.5f, 1}, middle{0.5f, 0.5f};

  banner_ = Box(self, "Banner", top, top, {0, 0}, {960, 150});
  Paint(*banner_, kStrip);
  // Runs a copy, since the handler may hide the banner, and HideBanner empties onBannerClicked_
  // while the call is still going on. The promo's click below does the same because DismissCard
  // resets shown_.
  banner_->Add<ui::Button>().AddClickListener([this] {
    if (auto clicked = onBannerClicked_) clicked();
  });
  Node* bannerBadge = Box(*banner_, "Label", {0, 0.5f}, {0, 0.5f}, {20, 0}, {200, 70});
  Paint(*bannerBadge, kBadge);
  bannerLabel_ = &Label(*Fill(*bannerBadge, "Text"), 34, kInk);
  bannerText_ = &Write(*Box(*banner_, "Text", middle, middle, {110, 0}, {680, 130}), 46, kInk);
  banner_->SetActive(false);

  // The shade covers the whole screen so no tap reaches the game behind it.
  card_ = Fill(self, "Card");
  Paint(*card_, kShade);
  Node* panel = Box(*card_, "Panel", middle, middle, {0, 0}, {900, 1400});
  Paint(*panel, kPaper);
  // Anchor and pivot share the panel's top left corner and y grows upwards, so {40, -40} places
  // the badge 40 in from the left and 40 down.
  Node* badge = Box(*panel, "Label", {0, 1}, {0, 1}, {40, -40}, {240, 90});
  Paint(*badge, kBadge);
  cardLabel_ = &Label(*Fill(*badge, "Text"), 44, kInk);
  cardCountdown_ =
      &Label(*Box(*panel, "Countdown", {1, 1}, {1, 1}, {-40, -40}, {500, 90}), 44, kInk, ui::Text::Align::MiddleRight);
  Node* promo = Box(*panel, "Promo", middle, middle, {0, 130}, {820, 820});
  Paint(*promo, kPicture);
  promo->Add<ui::Button>().AddClickListener([this] {
    if (auto clicked = shown_.onClicked) clicked();
  });
  cardTitle_ = &Write(*Box(*promo, "Title", top, top, {0, -80}, {760, 200}), 84, kInk);
  cardBody_ = &Write(*Box(*promo, "Body", middle, middle, {0, -110}, {740, 420}), 56, kInk);
  // Big enough for a small child's thumb.
  Node* close = Box(*panel, "Close", {0.5f, 0}, {0.5f, 0}, {0, 60}, {660, 230});
  Paint(*close, kCloseButton);
  close->Add<ui::Button>().AddClickListener([this] { CloseCard(); });
  cardClose_ = &Label(*Fill(*close, "Text"), 88, Color::White());
  card_->SetActive(false);
}

void HouseAdOverlay::Start() { engine_.routines().Start(node(), KeepInFront()); }

// Waits for the end of the frame so that siblings added during it are already in place when the
// order is checked.
Routine HouseAdOverlay::KeepInFront() {
  for (;;) {
    co_await EndOfFrame();
    if (cardShown() || bannerShown()) BringToFront();
  }
}

void HouseAdOverlay::BringToFront() {
  Node* root = node().parent();
  // The order is touched only when another node is last, so a frame in which nothing moved changes
  // nothing.
  if (root && root->child(root->childCount() - 1) != &node()) node().SetAsLastSibling();
}

// A card already up is replaced: its token goes stale and its onClosed is not called. counting_
// and left_ must be set before WriteCard, which ends in ShowCountdown and picks the countdown or
// the done text by them.
int HouseAdOverlay::ShowCard(Card card) {
  shown_ = std::move(card);
  left_ = shown_.seconds;
  counting_ = true;
  cardToken_ = nextToken_++;
  WriteCard();
  card_->SetActive(true);
  BringToFront();
  return cardToken_;
}

// Also runs on a language change in the middle of a card. It leaves left_ and counting_ alone, so
// the countdown goes on from where it was, or the done text stays, in the new language.
void HouseAdOverlay::WriteCard() {
  cardTexts_ = shown_.wording ? shown_.wording() : CardTexts{};
  cardLabel_->SetText(cardTexts_.label);
  cardTitle_->SetText(cardTexts_.title);
  cardBody_->SetText(cardTexts_.body);
  cardClose_->SetText(cardTexts_.close);
  ShowCountdown();
}

void HouseAdOverlay::ShowCountdown() {
  cardCountdown_->SetText(counting_ ? WithSeconds(cardTexts_.countdown, left_) : cardTexts_.done);
}

void HouseAdOverlay::WriteBanner() {
  BannerTexts texts = bannerWording_ ? bannerWording_() : BannerTexts{};
  bannerLabel_->SetText(texts.label);
  bannerText_->SetText(texts.text);
}

void HouseAdOverlay::RefreshTexts() {
  if (cardShown()) WriteCard();
  if (bannerShown()) WriteBanner();
}

void HouseAdOverlay::DismissCard(int token) {
  // Tokens start at 1, so 0 can mean that nothing is shown. If card 1 was replaced by card 2,
  // DismissCard(1) returns here and card 2 stays up.
  if (token == 0 || token != cardToken_) return;
  cardToken_ = 0;
  counting_ = false;
  shown_ = {};
  cardTexts_ = {};
  card_->SetActive(false);
}

void HouseAdOverlay::CloseCard() {
  if (!cardShown()) return;
  // onClosed is moved out first because DismissCard empties shown_. It runs last, when the card is
  // already hidden, so it can show another card without that one being dismissed here.
  std::function<void()> closed = std::move(shown_.onClosed);
  DismissCard(cardToken_);
  if (closed) closed();
}

void HouseAdOverlay::Update() {
  if (!counting_) return;
  // The countdown is drawn from this clock: the loop must not sleep through it.
  node().scene().RequestFrame();
  left_ -= engine_.clock().unscaledDeltaTime();
  if (left_ > 0) {
    ShowCountdown();
    return;
  }
  // Cleared before any callback, so the end is reported once. With 0.01 seconds left and a frame
  // of 0.016, left_ falls below zero, and the next Update returns at its first line.
  counting_ = false;
  if (shown_.closeWhenDone) {
    CloseCard();
    return;
  }
  ShowCountdown();
  if (auto ended = shown_.onCountdownEnd) ended();
}

int HouseAdOverlay::ShowBanner(std::function<BannerTexts()> wording, AdPosition position, AdSize size,
                               std::function<void()> onClicked) {
  // Anchor and pivot both move to the chosen edge; with the position left at {0, 0} from Build,
  // the strip lies flush against it.
  Vec2 edge = position == AdPosition::Top ? Vec2{0.5f, 1} : Vec2{0.5f, 0};
  banner_->rect().SetAnchors(edge, edge);
  banner_->rect().SetPivot(edge);
  // The network sizes banners in points; the reference screen has three pixels a point.
  banner_->rect().SetSizeDelta({size.width * 3.0f, size.height * 3.0f});
  // Stored before WriteBanner, which reads the wording from this member.
  bannerWording_ = std::move(wording);
  WriteBanner();
  onBannerClicked_ = std::move(onClicked);
  bannerToken_ = nextToken_++;
  banner_->SetActive(true);
  BringToFront();
  return bannerToken_;
}

void HouseAdOverlay::HideBanner(int token) {
  if (token == 0 || token != bannerToken_) return;
  bannerToken_ = 0;
  onBannerClicked_ = nullptr;
  bannerWording_ = nullptr;
  banner_->SetActive(false);
}

}  // namespace platform::ads
