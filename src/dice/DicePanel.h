#pragma once
// The dice board screen. It builds the board from "sieve_map" (a tile per
// slot of "BG/Grid", the piece, then every tile flies in), rolls a die
// weighted by the current tile's `group` when the roll button is tapped,
// walks the piece and lets the tile it lands on pay out. It shows the gold
// and the chosen rolls left, leads to the wheel, the wish draw, the book
// and back to the room, and counts the power down once a second.
#include <vector>

#include "foundation/panels/PanelBase.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"

namespace platform {
class Node;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace platform

namespace dice {

class DicePanel : public foundation::PanelBase {
 public:
  static constexpr const char* kName = "DicePanel";
  static constexpr const char* kTable = "sieve_map";
  static constexpr const char* kGrid = "BG/Grid";
  static constexpr int kAppointTextId = 10062;
  static constexpr int kTumblePasses = 2;
  static constexpr int kTumbleFrames = 8;
  static constexpr float kTumbleSeconds = 0.1f;
  static constexpr float kFaceSeconds = 1.0f;
  static constexpr int kDiceCollectIndex = 4;

  void OnInit() override;
  void Inited() override;
  void OnShowed() override;
  void OnClosed() override;
  void OnDestroy() override;

  // The roll button: ignored while the piece is busy.
  void OnClickGo();
  // The step button: the advert offer with no chosen roll left, else the
  // chooser (which spends one); ignored while the piece is busy.
  void OnClickStep();
  // Walks the piece `steps` tiles on this board and fires the landing;
  // false (nothing happens) while it is busy.
  bool Walk(int steps);

  void OnGoldChange(int value);
  void OnAppointChange(int num);
  // The face for a roll from the current tile, 0 when its weights give none.
  int GetRandomID();
  // The face for weights and a draw r in [1, total): the first face whose
  // running sum exceeds r, or 0.
  static int FaceFor(const std::vector<int>& weights, int r);

  bool rolling() const { return roll_.running(); }

  platform::ui::Image* diceImage = nullptr;
  platform::ui::Text* AppointText = nullptr;
  platform::ui::Text* GoldText = nullptr;
  platform::Node* Appoint = nullptr;
  platform::Node* AdsButton = nullptr;

 private:
  void BuildBoard();
  void WireButtons();
  void InitValue();
  void BackStart();
  bool Busy() const;
  platform::Routine Roll(int face);
  void ShowFace(const std::string& sprite);

  platform::RoutineHandle roll_;
};

}  // namespace dice
