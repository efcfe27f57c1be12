#pragma once
// The speaker button of a window: a tap reads the window's texts aloud, one
// after another in tree order (texts with placeholders as shown, with their
// values), in the language the game shows, and tints the text being heard.
// Closing the window stops the reading. The engine is ports::Speech.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/NodeRef.h"

namespace platform {
class Node;
}

namespace foundation {

class SpeakerButton : public platform::Behaviour {
 public:
  // The text being heard takes this colour until the next one is.
  static constexpr platform::Color kHeard{0.86f, 0.18f, 0.45f, 1};

  // A speaker in the top-left corner of `host`, reading the texts under
  // `window`.
  static SpeakerButton& Create(platform::Node& host, platform::Node& window);

  explicit SpeakerButton(platform::Node& window);

  // Reads the window's texts now, from the start.
  void Read();
  // Reads at the next frame, once the window has set its texts and shows.
  void ReadSoon() { readSoon_ = true; }
  bool reading() const { return !texts_.empty(); }

  // The texts a tap reads: every visible, non-empty text of the window in
  // tree order, without the speaker's own.
  std::vector<std::string> WindowTexts() const;

  void Update() override;
  void OnDestroy() override;

 private:
  struct Heard {
    platform::NodeRef node;
    platform::Color color;
  };
  void Highlight(int part);
  void Finish();

  // The one speaker reading now; another's tap takes over.
  static inline const SpeakerButton* reader_ = nullptr;

  platform::NodeRef window_;
  std::vector<Heard> texts_;  // what is being read, in order
  int highlighted_ = -1;
  bool readSoon_ = false;
};

}  // namespace foundation
