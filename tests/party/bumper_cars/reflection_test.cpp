#include <gtest/gtest.h>

#include "party/minigames/bumper_cars/metal_ball_script.h"

namespace sg {
namespace {

struct BounceCase {
  const char* what;
  Vec2 velocity;
  Vec2 normal;
  bool car;
  Vec2 expected;
};

// The reflection rule: the velocity of the last step mirrored about the contact normal; a car
// sends a ball slower than 5 away 1.5 times as fast, and leaves a faster one its speed.
TEST(BumperReflectionTest, BallsMirrorAboutTheNormalAndCarsSpeedUpSlowOnes) {
  const BounceCase cases[] = {
      {"wall, head on", {0, -4}, {0, 1}, false, {0, 4}},
      {"wall, oblique", {3, -4}, {0, 1}, false, {3, 4}},
      {"wall, normal given the other way", {3, -4}, {0, -1}, false, {3, 4}},
      {"wall, side wall", {-4, 1}, {1, 0}, false, {4, 1}},
      {"car, slow ball head on", {0, -4}, {0, 1}, true, {0, 6}},
      {"car, slow ball oblique", {3, -3}, {0, 1}, true, {4.5f, 4.5f}},
      {"car, just under 5", {0, -4.9f}, {0, 1}, true, {0, 7.35f}},
      {"car, exactly 5 keeps its speed", {0, -5}, {0, 1}, true, {0, 5}},
      {"car, fast ball", {6, 0}, {-1, 0}, true, {-6, 0}},
      {"unnormalised normal", {0, -4}, {0, 3}, false, {0, 4}},
  };
  for (const BounceCase& c : cases) {
    const Vec2 v = MetalBallScript::Bounce(c.velocity, c.normal, c.car);
    EXPECT_NEAR(v.x, c.expected.x, 1e-4f) << c.what;
    EXPECT_NEAR(v.y, c.expected.y, 1e-4f) << c.what;
  }
}

}  // namespace
}  // namespace sg
