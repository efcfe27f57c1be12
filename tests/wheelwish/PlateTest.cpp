/*
 * Drives a real Plate inside a headless engine whose clock is stepped by hand, then reads the
 * node's rotation back and works out which segment ended at the top. The expected key comes from
 * KeyUnderPointer, which uses the layout angles alone, so the wheel is checked from outside. Spin
 * feeds frames until the stop callback fires. WheelRandom is process-wide, so TearDown unpins it
 * for the next test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/Engine.h"
#include "platform/files/ScratchFolder.h"
#include "platform/scene/Node.h"
#include "wheelwish/Plate.h"
#include "wheelwish/WheelRandom.h"

namespace {

using wheelwish::Plate;

// The key whose segment sits under the pointer at the top: segment i is
// laid out 45·((10 − i) mod 8)° counter-clockwise from the top.
int KeyUnderPointer(float rotation) {
  // The nearest segment wins; the strict comparison gives an exact boundary to the lower key. At
  // rotation 0 key 2 sits at 45·(8 mod 8) = 0° and wins, while key 0 sits at 45·2 = 90° and needs
  // a rotation of -90.
  int best = -1;
  float bestDistance = 360;
  for (int key = 0; key < 8; ++key) {
    float angle = std::fmod(45.0f * float((10 - key) % 8) + rotation, 360.0f);
    // fmod keeps the sign of its input, so a clockwise (negative) rotation has to be shifted back
    // into 0..360 before the shorter way round is taken.
    if (angle < 0) angle += 360;
    const float distance = std::min(angle, 360 - angle);
    if (distance < bestDistance) bestDistance = distance, best = key;
  }
  return best;
}

class PlateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::EngineOptions options;
    options.headless = true;
    options.clock = platform::Clock::Mode::Manual;
    options.dataDir = data.path();
    engine = std::make_unique<platform::Engine>(options);
    wheelNode = engine->scene().root().AddChild("Plate");
    plate = &wheelNode->Add<Plate>();
    engine->RunFrame();
  }
  void TearDown() override {
    engine.reset();
    wheelwish::WheelRandom::SetForTesting(nullptr);
  }

  // Spins to `key` at `step` seconds a frame, with one frame of `stall`
  // seconds 1.7 s in (while braking); returns the seconds it took.
  double Spin(int key, double step, double stall = 0) {
    // ToTurn counts segments from one, hence key + 1.
    bool stopped = false;
    plate->ToTurn(key + 1, [&] { stopped = true; });
    double elapsed = 0;
    bool stalled = stall <= 0;
    // The 30 second bound turns a wheel that never reports its stop into a failed expectation
    // instead of an endless loop.
    while (!stopped && elapsed < 30) {
      const double dt = !stalled && elapsed >= 1.7 ? stall : step;
      // Exact comparison is sound here because dt was copied from stall, not computed.
      if (dt == stall) stalled = true;
      engine->clock().SetManualStep(dt);
      engine->RunFrame();
      elapsed += dt;
    }
    EXPECT_TRUE(stopped) << "key " << key;
    return elapsed;
  }

  ScratchFolder data;
  std::unique_ptr<platform::Engine> engine;
  platform::Node* wheelNode = nullptr;
  Plate* plate = nullptr;
};

TEST_F(PlateTest, TheWheelStopsOnTheDrawnSegmentAtAnyFrameRate) {
  for (int b : {10, 19}) {
    wheelwish::WheelRandom::SetForTesting([b](int, int) { return b; });
    // Rotation is not reset between spins, so each one starts from wherever the last one came to
    // rest.
    for (double step : {1.0 / 60, 1.0 / 30, 1.0 / 15}) {
      for (int key = 0; key < 8; ++key) {
        Spin(key, step);
        EXPECT_EQ(KeyUnderPointer(wheelNode->rect().rotation()), key) << "b " << b << ", step " << step;
      }
    }
  }
}

TEST_F(PlateTest, OneLongFrameWhileBrakingStillStopsOnTheSegment) {
  for (int key = 0; key < 8; ++key) {
    Spin(key, 1.0 / 60, platform::Clock::kMaxDelta);
    EXPECT_EQ(KeyUnderPointer(wheelNode->rect().rotation()), key);
  }
}

TEST_F(PlateTest, AtRestKeyTwoIsUnderThePointerAndTheSpinRunsPastTheExactStop) {
  EXPECT_EQ(KeyUnderPointer(0), 2);
  wheelwish::WheelRandom::SetForTesting([](int, int) { return 15; });
  Spin(2, 1.0 / 60);
  float rest = std::fmod(wheelNode->rect().rotation(), 360.0f);
  // Brings the angle into -360..0, so 350 reads as -10. Half a segment is 22.5°, which is the
  // furthest the wheel may overrun and still show key 2.
  if (rest > 0) rest -= 360;
  // Clockwise past the top, by a few degrees.
  EXPECT_LT(rest, 0.0f);
  EXPECT_GT(rest, -22.5f);
}

TEST_F(PlateTest, ItIsTheOnlyLiveWheel) {
  EXPECT_EQ(Plate::_instance, plate);
  wheelNode->Destroy();
  // The instance is checked only after a further frame, once the destroyed node has been
  // processed.
  engine->RunFrame();
  EXPECT_EQ(Plate::_instance, nullptr);
}

}  // namespace
