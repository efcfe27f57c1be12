/*
 * Starts the clouds and an endless sparkle routine when the window is set up, and stops both when
 * it closes.
 */
#include "outreach/RateAwardPanel.h"

#include "foundation/loading/Assets.h"
#include "outreach/RateFlash.h"
#include "platform/Engine.h"
#include "platform/routine/Wait.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"

namespace outreach {

namespace {

constexpr FloatingClouds::Ranges kCloudRanges = {{{-184, -124}, {-207, -147}, {52, 112}, {132, 192}, {59, 119}}};

}  // namespace

void RateAwardPanel::OnInit() {
  PanelPath = kName;
  panelOrder = foundation::PanelOrder::CanvasTips;
}

void RateAwardPanel::Inited() {
  Wire("YesButton", [this] { Close(); });
  clouds_.Start(engine().tweens(), FindNode("cloth"), kCloudRanges);
  auto* image = Find<platform::ui::Image>("flash");
  // The clouds are already running here, so a missing image costs only the sparkle.
  if (!image) return;
  platform::Node* sparkle = &image->node();
  RateFlash& flash = sparkle->Add<RateFlash>();
  flash.image = image;
  for (const char* name : kSparkles) flash.Sprites.push_back(foundation::SheetSprite("outreach", name));
  // The routine keeps a reference to the RateFlash, so it is started on the node that carries that
  // component.
  flash_ = engine().routines().Start(*sparkle, Flash(flash));
}

void RateAwardPanel::OnClosed() {
  clouds_.Stop();
  flash_.Stop();
}

platform::Routine RateAwardPanel::Flash(RateFlash& flash) {
  for (;;) {
    // Waiting first leaves the starting picture up for 0.1 s. The loop has no exit of its own;
    // OnClosed ends it through flash_.
    co_await platform::Seconds(RateFlash::kStepSeconds);
    flash.Step();
  }
}

}  // namespace outreach
