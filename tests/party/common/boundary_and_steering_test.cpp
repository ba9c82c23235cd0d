/*
 * Checks the box that limits where figures may go and the steering that drives them. The box is
 * built from marker objects and tried with points inside, outside and on its edge. The steering
 * functions are checked first as plain arithmetic, then through a body stepped by the physics
 * world, where acceleration, the speed cap and the movement flag act together.
 */
#include <gtest/gtest.h>

#include "party/minigames/common/boundary.h"
#include "party/minigames/common/steering.h"
#include "party/minigames/common/steering_body.h"
#include "platform/physics2d/physics2d_scene.h"

namespace sg {
namespace {

class BoundaryAndSteeringTest : public testing::Physics2DTest {
 protected:
  // No gravity, so the steering alone moves a figure and its y can be expected to stay at 0.
  BoundaryAndSteeringTest() { Physics2D::SetGravity({0, 0}); }
  GameObject* Holder(std::initializer_list<Vec2> markers) {
    GameObject* holder = Object("PlayerBoundaryHolder", {0, 0});
    for (Vec2 at : markers)
      Object("Marker", at, holder);
    return holder;
  }
};

TEST_F(BoundaryAndSteeringTest, ABoundaryIsReadFromItsFourMarkersAndClampsIntoThem) {
  // Children in order: up (y), down (y), left (x), right (x); the other coordinate is ignored.
  const Boundary box = Boundary::FromHolder(Holder({{9, 4}, {9, -2}, {-3, 9}, {5, 9}}));
  EXPECT_EQ(box.Up, 4);
  EXPECT_EQ(box.Down, -2);
  EXPECT_EQ(box.Left, -3);
  EXPECT_EQ(box.Right, 5);
  const struct {
    Vec2 point, clamped;
  } cases[] = {
      {{0, 0}, {0, 0}},   {{10, 0}, {5, 0}}, {{-10, 10}, {-3, 4}},
      {{1, -7}, {1, -2}}, {{5, 4}, {5, 4}},  // on the corner: inside
  };
  for (const auto& c : cases) {
    EXPECT_EQ(box.Clamp(c.point), c.clamped) << c.point.x << ", " << c.point.y;
    // A point is inside exactly when clamping leaves it unchanged, so the edges belong to the box.
    EXPECT_EQ(box.Contains(c.point), c.point == c.clamped);
  }
}

TEST_F(BoundaryAndSteeringTest, MarkersTheWrongWayRoundOrMissingStillGiveABox) {
  // Up and down are swapped here, and so are left and right; clamping must still use x from -3 to
  // 5 and y from -2 to 4.
  const Boundary swapped = Boundary::FromHolder(Holder({{0, -2}, {0, 4}, {5, 0}, {-3, 0}}));
  EXPECT_EQ(swapped.Clamp({10, 10}), (Vec2{5, 4}));
  EXPECT_EQ(swapped.Clamp({-10, -10}), (Vec2{-3, -2}));
  // With two markers only the vertical limits are known; left and right stay 0, which leaves a box
  // without width.
  const Boundary partial = Boundary::FromHolder(Holder({{0, 3}, {0, -1}}));
  EXPECT_EQ(partial.Up, 3);
  EXPECT_EQ(partial.Left, 0);
  EXPECT_EQ(partial.Right, 0);
  // No holder gives a box of no size at the origin, so every point clamps to (0, 0).
  EXPECT_EQ(Boundary::FromHolder(nullptr).Clamp({7, 7}), (Vec2{0, 0}));
}

TEST_F(BoundaryAndSteeringTest, SeekAndFleeAccelerateFullyTowardsAndAwayAndTheSpeedIsCapped) {
  // The offset (3, 4) has length 5, so its direction is (0.6, 0.8), and times 10 that is (6, 8).
  EXPECT_EQ(steering::Seek({0, 0}, {3, 4}, 10), (Vec2{6, 8}));
  EXPECT_EQ(steering::Flee({0, 0}, {3, 4}, 10), (Vec2{-6, -8}));
  // Two equal points have no direction between them; the result is zero instead of a division by
  // zero.
  EXPECT_EQ(steering::Flee({1, 1}, {1, 1}, 10), (Vec2{0, 0}));
  bool capped = true;
  // 1 + 10 * 0.02 = 1.2, below the cap of 3.5. The flag starts out true to show that it is cleared
  // as well as set.
  EXPECT_EQ(steering::Integrate({1, 0}, {10, 0}, 0.02f, 3.5f, &capped), (Vec2{1.2f, 0}));
  EXPECT_FALSE(capped);
  // Uncapped this would be (3, 4), of length 5; scaled down to 3.5 it is (2.1, 2.8), which keeps
  // the ratio 4/3.
  const Vec2 fast = steering::Integrate({3, 0}, {0, 40}, 0.1f, 3.5f, &capped);
  EXPECT_TRUE(capped);
  EXPECT_NEAR(fast.x * fast.x + fast.y * fast.y, 3.5f * 3.5f, 1e-4f);
  EXPECT_NEAR(fast.y / fast.x, 4.0f / 3.0f, 1e-4f) << "capped along its own direction";
}

// A fleeing figure runs away from its ghost up to its top speed; with its movement flag off it
// stands still.
TEST_F(BoundaryAndSteeringTest, ASteeringBodyFleesItsTargetAtItsTopSpeedOnlyWhileItMayMove) {
  GameObject* ghost = Object("Ghost", {0, 0});
  GameObject* figure = Object("PlayerBlue", {1, 0});
  Body(figure);
  Circle(figure, 0.2f);
  auto* steer = figure->AddComponent<SteeringBody>();
  steer->target = ghost;
  Steps(10);
  EXPECT_FLOAT_EQ(figure->transform().position().x, 1) << "IsSMove off: it waits";

  steer->IsSMove = true;
  Steps(100);
  const Vec3 at = figure->transform().position();
  EXPECT_GT(at.x, 5);
  EXPECT_NEAR(at.y, 0, 1e-3f);
  EXPECT_NEAR(steer->velocity().x, 3.5f, 1e-3f);
  EXPECT_TRUE(steer->atMaxSpeed());

  steer->behaviour = SteeringBody::Behaviour::kSeek;
  Steps(200);
  EXPECT_LT(std::abs(figure->transform().position().x), 1.0f) << "seeking, it comes back";

  steer->IsSMove = false;
  // One step lets the cleared flag take effect before the resting place is recorded, since the
  // comparison below is exact.
  Steps(1);
  const Vec3 stopped = figure->transform().position();
  Steps(10);
  EXPECT_EQ(figure->transform().position(), stopped);
}

}  // namespace
}  // namespace sg
