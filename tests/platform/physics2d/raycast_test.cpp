#include <gtest/gtest.h>

#include "physics2d_scene.h"

namespace sg {
namespace {

using testing::Physics2DTest;

class RaycastTest : public Physics2DTest {
 protected:
  RaycastTest() { Physics2D::SetGravity({0, 0}); }
};

TEST_F(RaycastTest, FirstHitGivesPointNormalDistanceAndFraction) {
  GameObject* wall = Wall("Wall", {5, 0}, {2, 2});
  const RaycastHit2D hit = Physics2D::Raycast({0, 0.5f}, {2, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, wall->GetComponent<Collider2D>());
  EXPECT_EQ(hit.transform, &wall->transform());
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_NEAR(hit.point.x, 4, 1e-4f);
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-5f);
  EXPECT_NEAR(hit.distance, 4, 1e-4f);
  EXPECT_NEAR(hit.fraction, 0.4f, 1e-5f);
  EXPECT_FALSE(Physics2D::Raycast({0, 0.5f}, {1, 0}, 3.9f));
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));  // no direction, no hit
}

TEST_F(RaycastTest, UnlimitedRayReachesFarColliders) {
  Wall("Far", {800, 0}, {1, 1});
  const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.distance, 799.5f, 0.01f);
}

// A ray that starts inside a collider does not report it, whatever the shape, but does report
// what lies beyond.
struct InsideCase {
  const char* name;
  std::function<void(GameObject*)> shape;
  Vec2 origin;
};

class RayFromInsideTest : public RaycastTest, public ::testing::WithParamInterface<InsideCase> {};

TEST_P(RayFromInsideTest, SkipsTheColliderItStartsIn) {
  GameObject* self = Object("Self", {0, 0});
  Body(self);
  GetParam().shape(self);
  GameObject* target = Wall("Target", {6, 0}, {1, 4});
  const RaycastHit2D hit = Physics2D::Raycast(GetParam().origin, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, target->GetComponent<Collider2D>());
  for (const RaycastHit2D& h : Physics2D::RaycastAll(GetParam().origin, {1, 0}))
    EXPECT_NE(h.collider->gameObject().name(), "Self");
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RayFromInsideTest,
    ::testing::Values(
        InsideCase{"Box",
                   [](GameObject* go) {
                     go->AddComponent<BoxCollider2D>()->SetSize({2, 2});
                   },
                   {0, 0}},
        InsideCase{"Circle",
                   [](GameObject* go) { go->AddComponent<CircleCollider2D>()->SetRadius(1); },
                   {0.2f, 0.1f}},
        // Starting in the rounded end of a horizontal capsule, the ray crosses its middle box.
        InsideCase{"CapsuleEnd",
                   [](GameObject* go) {
                     auto* c = go->AddComponent<CapsuleCollider2D>();
                     c->SetSize({3, 1});
                     c->SetDirection(CapsuleDirection2D::kHorizontal);
                   },
                   {-1.3f, 0}},
        // Starting in one arm of an L, the ray runs into the other piece.
        InsideCase{"ConcavePolygon",
                   [](GameObject* go) {
                     go->AddComponent<PolygonCollider2D>()->SetPoints(
                         {{-2, -2}, {2, -2}, {2, -1}, {-1, -1}, {-1, 2}, {-2, 2}});
                   },
                   {-1.5f, -1.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaycastTest, RaycastAllIsSortedByDistanceOneHitPerCollider) {
  Wall("C", {9, 0}, {1, 1});
  Wall("A", {3, 0}, {1, 1});
  GameObject* b = Object("B", {6, 0});
  auto* capsule = b->AddComponent<CapsuleCollider2D>();  // three pieces, one collider
  capsule->SetSize({2, 1});
  capsule->SetDirection(CapsuleDirection2D::kHorizontal);
  const auto hits = Physics2D::RaycastAll({0, 0}, {1, 0});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider->gameObject().name(), "A");
  EXPECT_EQ(hits[1].collider->gameObject().name(), "B");
  EXPECT_EQ(hits[2].collider->gameObject().name(), "C");
  EXPECT_NEAR(hits[1].distance, 5, 1e-4f);
}

TEST_F(RaycastTest, LayerMaskAndTriggerSettingDecideWhatIsSeen) {
  const int effector = LayerMask::Define(10, "Effector");
  GameObject* fx = Wall("Effect", {2, 0}, {1, 1});
  fx->SetLayer(effector);
  GameObject* ignored = Wall("Ignored", {4, 0}, {1, 1});
  ignored->SetLayer(2);  // "Ignore Raycast"
  GameObject* zone = Object("Zone", {6, 0});
  Box(zone, {1, 1}, true);
  GameObject* wall = Wall("Wall", {8, 0}, {1, 1});

  // "Every layer but Effector", as the bots build it, still leaves out "Ignore Raycast".
  const uint32_t allButEffector =
      Physics2D::kDefaultRaycastLayers & ~LayerMask::GetMask({"Effector"});
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->gameObject().name(), "Effect");
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::kInfinity, allButEffector)
                .collider->gameObject()
                .name(),
            "Zone");  // triggers count
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::kInfinity, LayerMask::Bit(2)).collider,
            ignored->GetComponent<Collider2D>());
  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::kInfinity, allButEffector).collider,
            wall->GetComponent<Collider2D>());
}

TEST_F(RaycastTest, RayCastRightAfterAMoveSeesTheBodyWhereTheLastStepLeftIt) {
  GameObject* tank = Object("Tank", {0, 0});
  Body(tank);
  Box(tank, {1, 1});
  Steps(1);
  tank->transform().SetPosition({3, 0, 0});  // not yet stepped
  EXPECT_TRUE(Physics2D::OverlapPoint({0, 0}));
  Steps(1);
  EXPECT_FALSE(Physics2D::OverlapPoint({0, 0}));
  EXPECT_TRUE(Physics2D::OverlapPoint({3, 0}));
}

}  // namespace
}  // namespace sg
