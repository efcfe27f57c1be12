#pragma once
// The word collection window: today's goal rows, the seven letter tiles and
// the button that makes the word, the details button and the title art of
// the player's language. Opened with no arguments; it starts a new day's
// collection first when the day has moved on.
#include <map>
#include <memory>
#include <vector>

#include "foundation/panels/PopupPanel.h"

namespace daily {

class CollectItem;

class CollectTextPanel : public foundation::PopupPanel {
 public:
  static constexpr const char* kName = "CollectTextPanel";
  static constexpr const char* kCollectItemObject = "CollectItem";
  static constexpr int kCompoundText = 10273, kGoldText = 10224;
  // Toast when a goal is claimed with every letter already held.
  static constexpr int kMakeWordFirstText = 10995;

  CollectTextPanel();
  ~CollectTextPanel() override;

  void OnInit() override;
  void Inited() override;

  // Claims a row's goal: the letter is drawn and stored here, then shown.
  void Claim(CollectItem& item);
  // Shows letter index and refreshes the compose button.
  void Word(int index);
  // "Compound" is interactive exactly when every letter is shown.
  void CheckCompound();
  // Makes the word and announces what it gave.
  void RewardSuit();

  platform::Node* ItemTarget = nullptr;
  std::vector<platform::Node*> wordGroup;
  platform::Node* CompoundButton = nullptr;
  std::map<int, std::unique_ptr<CollectItem>> items;

 private:
  void BuildRows();
  void ShowLetters();
  // Starts the new day when it has come; true when the rows were rebuilt.
  bool StartNewDay();
};

}  // namespace daily
