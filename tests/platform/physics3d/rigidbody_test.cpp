#include <gtest/gtest.h>

#include "physics_scene.h"

namespace sg {
namespace {

using testing::PhysicsSceneTest;

class RigidbodyTest : public PhysicsSceneTest {};

TEST_F(RigidbodyTest, FallingBoxLandsOnTheFloorAndFallsAsleep) {
  Floor();
  GameObject* box = Box("Box", {0, 5, 0}, {1, 1, 1});
  Rigidbody* body = Body(box);
  RunSeconds(1.0);
  EXPECT_LT(box->transform().position().y, 4.0f) << "it falls";
  RunSeconds(4.0);
  EXPECT_NEAR(box->transform().position().y, 0.5f, 0.03f);
  EXPECT_NEAR(box->transform().position().x, 0.0f, 0.01f);
  EXPECT_LT(body->velocity().Length(), 0.05f);
  EXPECT_TRUE(body->IsSleeping());
}
}  // namespace
}  // namespace sg
