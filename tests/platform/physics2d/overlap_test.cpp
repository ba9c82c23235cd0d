/*
 * Builds small scenes without gravity and checks which colliders the circle, point and box queries
 * find, in which order, and how layers and triggers narrow the result. The tests place objects
 * with the fixture's builders and mostly query straight away; the one that turns a wall runs a
 * step first. Results are compared as lists of object names or as collider pointers.
 */
#include <gtest/gtest.h>

#include "physics2d_scene.h"

namespace sg {
namespace {

using testing::Physics2DTest;

class OverlapTest : public Physics2DTest {
 protected:
  OverlapTest() { Physics2D::SetGravity({0, 0}); }
  static std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
    std::vector<std::string> out;
    for (const Collider2D* c : colliders)
      out.push_back(c->gameObject().name());
    return out;
  }
};

TEST_F(OverlapTest, CircleFindsCollidersOnTheMaskedLayersSortedByDistance) {
  const int tank = LayerMask::Define(11, "Tank");
  auto place = [&](const std::string& name, Vec2 at, int layer) {
    GameObject* go = Object(name, at);
    go->SetLayer(layer);
    Body(go);
    Circle(go, 0.3f);
  };
  place("Far", {4, 0}, tank);
  place("Near", {1, 0}, tank);
  place("Outside", {8, 0}, tank);
  place("OtherLayer", {0.5f, 0}, 0);
  place("Middle", {0, -2.5f}, tank);
  place("TieA", {0, 3}, tank);
  place("TieB", {-3, 0}, tank);  // as far as TieA, created after it

  const uint32_t tanks = LayerMask::GetMask({"Tank"});
  // All radii are 0.3, so centres and edges give the same order: 1, 2.5, 3, 3, 4. Outside begins
  // at x = 7.7, beyond the radius of 5.
  EXPECT_EQ(Names(Physics2D::OverlapCircleAllByDistance({0, 0}, 5, tanks)),
            (std::vector<std::string>{"Near", "Middle", "TieA", "TieB", "Far"}));
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 5, tanks)),
            (std::vector<std::string>{"Far", "Near", "Middle", "TieA", "TieB"}));  // creation
  // OtherLayer starts at x = 0.2, Near only at 0.7, so a radius of 0.6 reaches just the first.
  EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.6f)->gameObject().name(), "OtherLayer");
  EXPECT_EQ(Physics2D::OverlapCircle({20, 20}, 1), nullptr);
}

TEST_F(OverlapTest, CircleCountsEdgesOfCollidersNotJustCentres) {
  Wall("BigWall", {10, 0}, {10, 2});  // centre far away, near face at x = 5
  // The circle reaches x = 5.1 here and only 4.9 below, on either side of the face.
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({4.5f, 0}, 0.6f)),
            (std::vector<std::string>{"BigWall"}));
  EXPECT_TRUE(Physics2D::OverlapCircleAll({4.5f, 0}, 0.4f).empty());
}

TEST_F(OverlapTest, PointAndBox) {
  GameObject* turned = Wall("Turned", {0, 0}, {4, 0.5f});
  turned->transform().SetEulerAngles({0, 0, 90});
  Steps(1);  // a static collider follows its moved object at the next step
  EXPECT_EQ(Physics2D::OverlapPoint({0, 1.5f}), turned->GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0}), nullptr);
  // The turned wall covers x from -0.25 to 0.25. A query 2.6 wide starts at 0.2 and touches it;
  // one 2.4 wide starts at 0.3 and misses.
  EXPECT_EQ(Physics2D::OverlapBox({1.5f, 0}, {2.6f, 0.2f}, 0), turned->GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapBox({1.5f, 0}, {2.4f, 0.2f}, 0), nullptr);
  EXPECT_EQ(Physics2D::OverlapBox({1.5f, 0}, {0.2f, 2.6f}, 90), turned->GetComponent<Collider2D>());
}

TEST_F(OverlapTest, QueriesFindObjectsCreatedSinceTheLastStep) {
  GameObject* fresh = GameObject::Create("Fresh");
  Circle(fresh, 0.5f);
  // Moved after the collider was added and with no step since, so the query must use the current
  // position.
  fresh->transform().SetPosition({7, 7, 0});
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({7, 7}, 0.1f)), (std::vector<std::string>{"Fresh"}));
}

TEST_F(OverlapTest, TriggersAreFoundUnlessQueriesSkipThem) {
  GameObject* zone = Object("Zone", {0, 0});
  Box(zone, {1, 1}, true);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), zone->GetComponent<Collider2D>());
  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

}  // namespace
}  // namespace sg
