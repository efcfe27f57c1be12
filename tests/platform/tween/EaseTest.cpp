/*
 * Checks EaseValue for each curve in a table: at 0 and 1, where all must agree, and at a quarter
 * and a half, where their shapes differ.
 */
#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

using platform::tween::Ease;
using platform::tween::EaseValue;

TEST(Ease, CurvesStartAtZeroEndAtOneAndBendAsNamed) {
  struct Case {
    Ease ease;
    // Expected values at 0.25 and 0.5. For OutQuad these are 1 - 0.75 * 0.75 = 0.4375 and 1 - 0.5
    // * 0.5 = 0.75.
    float quarter, half;
  } cases[] = {
      {Ease::Linear, 0.25f, 0.5f},
      {Ease::InSine, 0.0761205f, 0.2928932f},
      {Ease::OutSine, 0.3826834f, 0.7071068f},
      {Ease::InOutSine, 0.1464466f, 0.5f},
      {Ease::InQuad, 0.0625f, 0.25f},
      {Ease::OutQuad, 0.4375f, 0.75f},
      {Ease::InOutQuad, 0.125f, 0.5f},
      {Ease::InCubic, 0.015625f, 0.125f},
      {Ease::OutCubic, 0.578125f, 0.875f},
      {Ease::InOutCubic, 0.0625f, 0.5f},
      {Ease::InBack, -0.0641366f, -0.0876975f},  // pulls back first
      {Ease::OutBack, 0.8174009f, 1.0876975f},   // overshoots
      {Ease::InOutBack, -0.0996818f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.ease));
    EXPECT_NEAR(EaseValue(c.ease, 0), 0, 1e-6);
    EXPECT_NEAR(EaseValue(c.ease, 1), 1, 1e-6);
    EXPECT_NEAR(EaseValue(c.ease, 0.25f), c.quarter, 1e-5);
    EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.half, 1e-5);
  }
}
