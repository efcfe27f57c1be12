#pragma once
// The house adverts on screen: a banner strip and a full-screen card, drawn
// above every panel (the overlay is kept the last child of the scene root
// while it shows something) and catching every tap while the card is up. The
// card counts down on real time, so it runs while the game's time scale is 0.
// Each shown card or banner gets a token; taking it off by a stale token does
// nothing. Texts come from a wording asked again on RefreshTexts, so a card or
// banner on screen speaks a language chosen while it shows.
#include <functional>
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace platform {
class Engine;
class Node;
namespace ui {
class Text;
}
}  // namespace platform

namespace platform::ads {

class HouseAdOverlay : public Behaviour {
 public:
  struct CardTexts {
    std::string label, title, body, close;
    // Shown while counting down; "{0}" becomes the whole seconds left.
    std::string countdown;
    // Shown when the countdown is over and the card stays up.
    std::string done;
  };
  struct BannerTexts {
    std::string label, text;
  };
  struct Card {
    std::function<CardTexts()> wording;
    double seconds = 0;
    // Interstitials close by themselves when the countdown ends.
    bool closeWhenDone = false;
    std::function<void()> onClicked, onCountdownEnd, onClosed;
  };

  explicit HouseAdOverlay(Engine& engine) : engine_(engine) {}
  // Builds the overlay's nodes as the last child of the scene root.
  static HouseAdOverlay& Create(Engine& engine);

  int ShowCard(Card card);
  // Off the screen without any callback.
  void DismissCard(int token);
  bool cardShown() const { return cardToken_ != 0; }
  // The player's close: hides the card, then calls its onClosed.
  void CloseCard();

  int ShowBanner(std::function<BannerTexts()> wording, AdPosition position, AdSize size,
                 std::function<void()> onClicked);
  void HideBanner(int token);
  bool bannerShown() const { return bannerToken_ != 0; }
  // Asks the shown card's and banner's wording again (after a language change).
  void RefreshTexts();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Build();
  void BringToFront();
  void ShowCountdown();
  void WriteCard();
  void WriteBanner();
  Routine KeepInFront();

  Engine& engine_;
  Node* banner_ = nullptr;
  Node* card_ = nullptr;
  ui::Text* bannerLabel_ = nullptr;
  ui::Text* bannerText_ = nullptr;
  ui::Text* cardLabel_ = nullptr;
  ui::Text* cardTitle_ = nullptr;
  ui::Text* cardBody_ = nullptr;
  ui::Text* cardCountdown_ = nullptr;
  ui::Text* cardClose_ = nullptr;
  Card shown_;
  CardTexts cardTexts_;
  std::function<BannerTexts()> bannerWording_;
  double left_ = 0;
  bool counting_ = false;
  int cardToken_ = 0;
  int bannerToken_ = 0;
  std::function<void()> onBannerClicked_;
  int nextToken_ = 1;
};

}  // namespace platform::ads
