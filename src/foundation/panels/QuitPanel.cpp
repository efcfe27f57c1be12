/*
 * Sets the path and layer in OnInit, then fills three texts by number and wires three buttons, one
 * to quit and two to close.
 */
#include "foundation/panels/QuitPanel.h"

#include "platform/Engine.h"

namespace foundation {

void QuitPanel::OnInit() {
  PanelPath = kName;
  panelOrder = PanelOrder::CanvasWindows;
}

void QuitPanel::Inited() {
  SetText("bg/Text", kQuestionText);
  SetText("bg/Yes/Text", 10018);
  SetText("bg/No/Text", 10019);
  Wire("bg/Yes", [this] { engine().RequestQuit(); }, Press::Instant);
  Wire("bg/No", [this] { Close(); }, Press::Instant);
  Wire("bg/Close", [this] { Close(); }, Press::Instant);
}

}  // namespace foundation
