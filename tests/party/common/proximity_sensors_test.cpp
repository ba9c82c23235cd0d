/*
 * Puts two sensors on one bot and checks that they agree on what is near. Each physics step lets
 * them look around the bot; the tests then read the sorted list and the chosen target from one
 * finder and the sensed body from the other. The comparer that orders colliders by distance is
 * also tested alone, without a sensor.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "party/minigames/common/distance_comparer.h"
#include "party/minigames/common/sense.h"
#include "party/minigames/common/target_finder.h"
#include "platform/physics2d/physics2d_scene.h"

namespace sg {
namespace {

class ProximitySensorsTest : public testing::Physics2DTest {
 protected:
  // Both sensors get the same radius and layers, so one arrangement of balls serves to compare
  // them. The bot stands at the origin, so a ball's distance is the length of its position.
  ProximitySensorsTest() {
    Physics2D::SetGravity({0, 0});
    ball_ = LayerMask::Define(12, "Ball");
    GameObject* bot = Object("Bot", {0, 0});
    sense_ = bot->AddComponent<Sense>();
    finder_ = bot->AddComponent<TargetFinder>();
    for (auto* radius : {&sense_->checkRadius, &finder_->checkRadius})
      *radius = 3;
    sense_->CheckLayers = finder_->CheckLayers = LayerMask::GetMask({"Ball"});
  }
  GameObject* Ball(const std::string& name, Vec2 at, int layer) {
    GameObject* go = Object(name, at);
    go->SetLayer(layer);
    Body(go);
    Circle(go, 0.2f);
    return go;
  }
  std::vector<std::string> Found() const {
    std::vector<std::string> names;
    // The list holds references that turn false once their collider is destroyed, so each is
    // tested before its name is read.
    for (const Ref<Collider2D>& c : finder_->Colliders)
      names.push_back(c ? c->gameObject().name() : "(gone)");
    return names;
  }
  std::string Puck() const { return finder_->Puck ? finder_->Puck->name() : "(none)"; }
  std::string SensedBody() const {
    return sense_->Puck ? sense_->Puck->gameObject().name() : "(none)";
  }

  int ball_ = 0;
  Sense* sense_ = nullptr;
  TargetFinder* finder_ = nullptr;
};

// Nearest first, on the sensor's layers and within its radius; ties keep the world's order.
TEST_F(ProximitySensorsTest, BothSensorsFindTheNearestOnTheirLayersWithinTheRadius) {
  Ball("Far", {2.5f, 0}, ball_);
  Ball("Near", {0, -1}, ball_);
  Ball("OtherLayer", {0.5f, 0}, 0);
  Ball("Outside", {3.5f, 0}, ball_);
  Ball("TieA", {-2, 0}, ball_);
  Ball("TieB", {0, 2}, ball_);
  Steps(1);
  // The distances are 1, 2, 2 and 2.5. OtherLayer is nearest of all at 0.5 but is not in the mask,
  // and Outside reaches in only to 3.5 - 0.2 = 3.3, beyond the radius of 3.
  EXPECT_EQ(Found(), (std::vector<std::string>{"Near", "TieA", "TieB", "Far"}));
  EXPECT_EQ(Puck(), "Near");
  EXPECT_EQ(SensedBody(), "Near");
}

// What was found is kept while nothing is in range, and reads as gone once destroyed.
TEST_F(ProximitySensorsTest, ThePuckStaysWhenNothingIsInRangeAndTheNextNearestTakesOver) {
  GameObject* near = Ball("Near", {1, 0}, ball_);
  GameObject* far = Ball("Far", {2, 0}, ball_);
  Steps(1);
  ASSERT_EQ(Puck(), "Near");
  Destroy(near);  // gone at the end of the next frame; the frame after, the sensors look again
  Steps(2);
  EXPECT_EQ(Puck(), "Far");
  EXPECT_EQ(SensedBody(), "Far");

  // Far still exists but is now 10 away, so the list empties while both sensors hold on to their
  // last find.
  far->GetComponent<Rigidbody2D>()->SetPosition({10, 0});
  Steps(2);
  EXPECT_TRUE(finder_->Colliders.empty());
  EXPECT_EQ(Puck(), "Far") << "kept while out of range";
  EXPECT_EQ(SensedBody(), "Far");
}

// A collider on a child of a body: the sensor reports the body that moves it.
TEST_F(ProximitySensorsTest, SenseReportsTheBodyOfAChildCollider) {
  GameObject* car = Object("Car", {1, 0});
  Body(car);
  GameObject* bumper = Object("Bumper", {1, 0}, car);
  // Only the bumper is on the sensed layer; the car that carries the body is not.
  bumper->SetLayer(ball_);
  Circle(bumper, 0.3f);
  Steps(1);
  // The two sensors differ here: Sense goes from the collider to its body, while TargetFinder
  // names the object that holds the collider.
  EXPECT_EQ(SensedBody(), "Car");
  EXPECT_EQ(Puck(), "Bumper");
}

TEST_F(ProximitySensorsTest, DistanceComparerOrdersBySquaredDistanceFromItsReference) {
  GameObject* a = Ball("A", {3, 4}, ball_);   // 25
  GameObject* b = Ball("B", {-5, 1}, ball_);  // 26
  GameObject* origin = Object("Origin", {0, 0});
  const DistanceComparer nearer(&origin->transform());
  const Collider2D* ca = a->GetComponent<CircleCollider2D>();
  const Collider2D* cb = b->GetComponent<CircleCollider2D>();
  EXPECT_TRUE(nearer(ca, cb));
  EXPECT_FALSE(nearer(cb, ca));
  // A collider is not nearer than itself; sorting needs such a strict order.
  EXPECT_FALSE(nearer(ca, ca));
  // From (-5, 0) the squared distances become 1 for B and 64 + 16 = 80 for A, so the order turns
  // round. The comparer was built before the move, so it reads the position at each comparison.
  origin->transform().SetPosition({-5, 0, 0});
  EXPECT_TRUE(nearer(cb, ca));
  EXPECT_FALSE(DistanceComparer()(ca, cb)) << "no reference, no order";
}

}  // namespace
}  // namespace sg
