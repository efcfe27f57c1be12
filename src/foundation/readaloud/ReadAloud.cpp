/*
 * Decides whether a shown window or question gets a speaker button. Both entry points pick a host
 * node and pass it to Offer, which weighs the stored mode, the sound setting and the speech port
 * anew on each showing.
 */
#include "foundation/readaloud/ReadAloud.h"

#include "foundation/panels/PanelBase.h"
#include "foundation/ports/Speech.h"
#include "foundation/readaloud/SpeakerButton.h"
#include "foundation/settings/ParentSettings.h"
#include "foundation/store/PrefsData.h"
#include "platform/scene/Node.h"

namespace foundation {

ReadAloudMode ReadAloud::Mode() {
  return ReadAloudMode(PrefsData::Instance().GetIntInRange(kKey, int(ReadAloudMode::Off), int(ReadAloudMode::Off),
                                                           int(ReadAloudMode::ReadWhenOpened)));
}

void ReadAloud::SetMode(ReadAloudMode mode) { PrefsData::Instance().SetInt(kKey, int(mode)); }

bool ReadAloud::IsChildWindow(const PanelBase& panel) {
  // Panels on other layers get no speaker, whatever their readAloud flag says.
  if (panel.panelOrder != PanelOrder::CanvasWindows && panel.panelOrder != PanelOrder::CanvasTips) return false;
  return panel.readAloud;
}

void ReadAloud::WindowShown(PanelBase& panel) {
  if (!panel.panelTransform || !IsChildWindow(panel)) return;
  platform::Node& root = *panel.panelTransform;
  platform::Node* host = root.Find("BG");
  if (!host) host = root.Find("bg");
  Offer(host ? *host : root, root);
}

void ReadAloud::QuestionShown(platform::Node& question) {
  platform::Node* host = question.Find("bg");
  Offer(host ? *host : question, question);
}

void ReadAloud::Offer(platform::Node& host, platform::Node& texts) {
  // Found by node name, so a window shown again reuses its speaker instead of getting a second
  // one.
  platform::Node* speaker = host.Find(kSpeakerNode);
  const ReadAloudMode mode = Mode();
  // Muted effects mute speech too: a speaker would say nothing.
  const bool shown =
      mode != ReadAloudMode::Off && ParentSettings::Instance().SoundEffects() && ports::Speech::Get().Available();
  // An existing speaker still goes on to be hidden when, say, the mode was switched to Off since
  // the last showing.
  if (!speaker && !shown) return;
  if (!speaker) speaker = &SpeakerButton::Create(host, texts).node();
  speaker->SetActive(shown);
  if (shown && mode == ReadAloudMode::ReadWhenOpened)
    if (auto* button = speaker->Get<SpeakerButton>()) button->ReadSoon();
}

}  // namespace foundation
