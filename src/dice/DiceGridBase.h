#pragma once
// One tile of the dice board, built in its slot of "BG/Grid" from its map
// record. The base remembers where the layout put the slot, sends it off to
// the corner of its quadrant so MovePos can fly it in, pulses it when the
// piece lands or passes, and applies the daily cap of the tile's award
// kind. Subclasses place their template in the slot, start their idle
// animation (hosted on the clone, so it ends with the board) and pay out in
// OnTrigger. A tile holds its slot weakly.
#include <string>

#include "foundation/tables/DiceMapJsonObject.h"
#include "platform/core/Math.h"
#include "platform/scene/NodeRef.h"

namespace platform {
class Engine;
class Node;
}  // namespace platform

namespace dice {

class DiceGridBase {
 public:
  static constexpr float kCorner = 1000;
  static constexpr float kFlySeconds = 1.0f;
  static constexpr int kCappedToastId = 10232;

  // Raises DiceDataError when the map has no record `id`.
  DiceGridBase(platform::Node& parentTransform, int id);
  virtual ~DiceGridBase() = default;
  DiceGridBase(const DiceGridBase&) = delete;
  DiceGridBase& operator=(const DiceGridBase&) = delete;

  // The landing: the base plays the pulse; overrides pay out.
  virtual void OnTrigger();
  // Flies the slot from its corner to where the layout put it.
  virtual void MovePos();
  // The pulse of a tile the piece hops over.
  virtual void PassBy();
  // True when today's landings of this award kind are used up (the toast
  // was shown); otherwise counts this landing when the record is capped.
  bool isMax();

  platform::Node* slot() const { return transform.get(); }
  // The template's clone in the slot, or null.
  platform::Node* clone() const { return clone_.get(); }

  foundation::DiceMapJsonObject m_table;
  platform::NodeRef transform;
  platform::Vec3 myPos{};

 protected:
  // Places a copy of the template in the slot; null (logged) when missing.
  platform::Node* Place(const std::string& templateName);
  // A node of the clone by path; null and logged when missing.
  platform::Node* Part(const std::string& path) const;
  platform::Engine* engine() const;
  // Today's landings of the award kind.
  int TodayCount() const;
  // Announces a paid amount of Value in the book reward window: the text
  // `desId` with today's count and the cap, the picture `sprite` of the
  // dice sheet; `target` (a board path) is where the picture flies, "" for
  // a gold burst instead.
  void AnnounceAmount(int desId, const char* sprite, const char* target) const;

  platform::NodeRef clone_;
};

}  // namespace dice
