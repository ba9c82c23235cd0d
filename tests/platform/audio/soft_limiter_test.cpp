#include "platform/audio/soft_limiter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sg {
namespace {

TEST(SoftLimiterTest, KneeIsIdentityBelowItsStartAndSmoothlyBoundedAbove) {
  EXPECT_EQ(SoftLimiter::Knee(0.5f), 0.5f);
  EXPECT_EQ(SoftLimiter::Knee(-0.8f), -0.8f);
  float previous = SoftLimiter::Knee(0.0f);
  float previousX = 0.0f;
  for (float x = 0.001f; x < 50.0f; previousX = x, x *= 1.01f) {
    const float y = SoftLimiter::Knee(x);
    ASSERT_GE(y, previous) << x;  // never folds back
    ASSERT_LE(y, 1.0f) << x;      // never past full scale
    ASSERT_EQ(SoftLimiter::Knee(-x), -y);
    ASSERT_LE(y - previous, (x - previousX) * 1.0001f) << x;  // slope at most 1: no corner
    previous = y;
  }
}

TEST(SoftLimiterTest, TurnsALoudPassageDownAndRecoversAfterIt) {
  SoftLimiter limiter(44100);
  std::vector<float> loud(4410), quiet(44100);
  for (size_t i = 0; i < loud.size(); ++i) {
    loud[i] = 4.0f * std::sin(0.05f * i);
  }
  for (size_t i = 0; i < quiet.size(); ++i) {
    quiet[i] = 0.5f * std::sin(0.05f * i);
  }
  limiter.Process(loud.data(), static_cast<int>(loud.size()));
  for (const float s : loud) {
    ASSERT_LE(std::fabs(s), 1.0f);
  }
  const std::vector<float> original = quiet;
  limiter.Process(quiet.data(), static_cast<int>(quiet.size()));
  // Right after the loud part the gain is still reduced; a second later it is back to unity.
  EXPECT_LT(std::fabs(quiet[130]), std::fabs(original[130]) * 0.5f);
  const size_t late = quiet.size() - 126;
  EXPECT_NEAR(quiet[late], original[late], 0.01f);
}

}  // namespace
}  // namespace sg
