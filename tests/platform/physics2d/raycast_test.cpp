#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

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

// RayMeetsAny is what lets a caller skip a query: whenever a ray query reports a collider, the
// same ray meets it. Checked over a fan of rays from inside and outside colliders of every shape,
// on a body stepped, turned and then moved by code, a trigger and a body made since the step.
TEST_F(RaycastTest, EveryColliderARayReportsIsOneTheRayMeets) {
  std::vector<Collider2D*> colliders;
  GameObject* car = Object("Car", {2, 1});
  Body(car);
  colliders.push_back(Box(car, {1.2f, 0.6f}));
  GameObject* ball = Object("Ball", {-2, 1.5f});
  colliders.push_back(Circle(ball, 0.7f, true));
  GameObject* pill = Object("Pill", {0, -2});
  auto* capsule = pill->AddComponent<CapsuleCollider2D>();
  capsule->SetSize({3, 1});
  capsule->SetDirection(CapsuleDirection2D::kHorizontal);
  colliders.push_back(capsule);
  GameObject* ell = Object("Ell", {-3, -3});
  auto* polygon = ell->AddComponent<PolygonCollider2D>();
  polygon->SetPoints({{-1, -1}, {1, -1}, {1, -0.5f}, {-0.5f, -0.5f}, {-0.5f, 1}, {-1, 1}});
  colliders.push_back(polygon);
  GameObject* rail = Object("Rail", {3, -3});
  auto* edge = rail->AddComponent<EdgeCollider2D>();
  edge->SetPoints({{-1, 0}, {0, 1}, {1, 0}});
  colliders.push_back(edge);
  car->GetComponent<Rigidbody2D>()->SetAngularVelocity(200);
  Steps(3);
  car->transform().SetPosition({2.3f, 1.2f, 0});  // not yet stepped: queries see the old pose
  GameObject* late = Object("Late", {0, 3});
  Body(late);
  colliders.push_back(Box(late, {1, 1}));  // made since the step

  int met = 0, missed = 0;
  for (const Vec2 origin : {Vec2{0, 0}, Vec2{2, 1}, Vec2{-3.8f, -3.8f}, Vec2{5, 5}}) {
    for (int angle = 0; angle < 360; angle += 10) {
      const float a = float(angle) * kDeg2Rad;
      const Vec2 direction{std::cos(a), std::sin(a)};
      for (const float distance : {1.0f, 3.0f, Physics2D::kInfinity}) {
        const auto hits = Physics2D::RaycastAll(origin, direction, distance, Physics2D::kAllLayers);
        for (const Collider2D* c : colliders) {
          const bool meets = Physics2D::RayMeetsAny({&c, 1}, origin, direction, distance);
          const bool reported = std::any_of(hits.begin(), hits.end(),
                                            [c](const RaycastHit2D& h) { return h.collider == c; });
          EXPECT_TRUE(meets || !reported) << c->gameObject().name() << " from " << origin.x << ","
                                          << origin.y << " at " << angle << " over " << distance;
          (meets ? met : missed) += 1;
        }
      }
    }
  }
  EXPECT_GT(met, 50);
  EXPECT_GT(missed, 500);
  // A ray that stops short, points away or has no direction meets nothing; a list is met when
  // any of it is.
  const std::vector<const Collider2D*> box{colliders[0]}, all(colliders.begin(), colliders.end());
  EXPECT_FALSE(Physics2D::RayMeetsAny(box, {0, 1}, {1, 0}, 1));
  EXPECT_FALSE(Physics2D::RayMeetsAny(box, {0, 1}, {-1, 0}));
  EXPECT_FALSE(Physics2D::RayMeetsAny(box, {0, 1}, {0, 0}));
  EXPECT_TRUE(Physics2D::RayMeetsAny(box, {0, 1}, {1, 0}, 2));
  EXPECT_TRUE(Physics2D::RayMeetsAny(all, {0, 1}, {-1, 0}));  // the ball
  EXPECT_FALSE(Physics2D::RayMeetsAny(all, {0, 5}, {1, 0}));
  EXPECT_FALSE(Physics2D::RayMeetsAny({}, {0, 1}, {1, 0}));
}

}  // namespace
}  // namespace sg
