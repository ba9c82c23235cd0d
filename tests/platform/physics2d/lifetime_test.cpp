#include <gtest/gtest.h>

#include "physics2d_scene.h"

namespace sg {
namespace {

using testing::FixedAction;
using testing::Physics2DTest;

// What happens to contacts when colliders and bodies go away, and that nothing dangles.
class LifetimeTest : public Physics2DTest {
 protected:
  LifetimeTest() { Physics2D::SetGravity({0, 0}); }

  // A tank resting in a trigger zone.
  void TankInZone() {
    zone_ = Object("Zone", {0, 0});
    Box(zone_, {4, 4}, true);
    Log(zone_);
    tank_ = Object("Tank", {0, 0});
    tankBody_ = Body(tank_);
    Box(tank_, {1, 1});
    Log(tank_);
    Steps(1);
    ASSERT_EQ(Count("Zone", "TriggerEnter"), 1);
  }
  GameObject* zone_ = nullptr;
  GameObject* tank_ = nullptr;
  Rigidbody2D* tankBody_ = nullptr;
};

TEST_F(LifetimeTest, DestroyedObjectEndsItsPairsWhenTheDestroyHappens) {
  TankInZone();
  Ref<GameObject> tank = tank_;
  Destroy(tank_);
  Steps(1);  // destroy takes effect at the end of this frame
  EXPECT_FALSE(tank);
  EXPECT_EQ(Count("Zone", "TriggerExit"), 1);
  EXPECT_EQ(Count("Tank", "TriggerExit"), 0);  // the departed side hears nothing
  const int stays = Count("Zone", "TriggerStay");
  Steps(3);
  EXPECT_EQ(Count("Zone", "TriggerStay"), stays);
  EXPECT_EQ(Count("Zone", "TriggerExit"), 1);
}

TEST_F(LifetimeTest, DestroyingTheOtherSideInsideItsCallbackIsSafe) {
  // A shell hits a tank and removes both at once, even immediately.
  zone_ = Wall("Wall", {3, 0}, {1, 4});
  Log(zone_);
  GameObject* shell = Object("Shell", {0, 0});
  Body(shell)->SetVelocity({8, 0});
  Circle(shell, 0.2f);
  auto* log = Log(shell);
  int hits = 0;
  log->onEvent = [&](const std::string& kind, const Collision2D* c) {
    if (kind != "CollisionEnter")
      return;
    ++hits;
    DestroyImmediate(c->gameObject);
    Destroy(shell);
  };
  Steps(40);
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(GameObject::Find("Wall"), nullptr);
  EXPECT_EQ(GameObject::Find("Shell"), nullptr);
  // The wall was told of the enter (it came first in pair order) but never of anything after.
  EXPECT_EQ(Count("Wall", "CollisionEnter"), 1);
  EXPECT_EQ(Count("Wall", "CollisionStay"), 0);
}

TEST_F(LifetimeTest, DeactivatedTankLeavesTheZoneAndReentersWhenBack) {
  TankInZone();
  tank_->SetActive(false);
  EXPECT_EQ(Count("Zone", "TriggerExit"), 1);
  EXPECT_FALSE(Physics2D::OverlapPoint({0.1f, 0.1f}, LayerMask::Bit(0)) ==
               tank_->GetComponent<Collider2D>());
  Steps(2);
  tank_->SetActive(true);
  Steps(1);
  EXPECT_EQ(Count("Zone", "TriggerEnter"), 2);
  EXPECT_EQ(Count("Tank", "TriggerEnter"), 2);
}

TEST_F(LifetimeTest, NotSimulatedBodyEndsItsPairs) {
  TankInZone();
  tankBody_->SetSimulated(false);
  EXPECT_EQ(Count("Zone", "TriggerExit"), 1);
  EXPECT_EQ(Count("Tank", "TriggerExit"), 1);  // still active: it hears the end too
  Steps(2);
  EXPECT_EQ(Count("Zone", "TriggerStay"), 0);
  tankBody_->SetSimulated(true);
  Steps(1);
  EXPECT_EQ(Count("Zone", "TriggerEnter"), 2);
}

TEST_F(LifetimeTest, ExitCallbackThatDisablesMoreCollidersIsSafe) {
  TankInZone();
  GameObject* other = Object("Other", {1, 1});
  Body(other);
  Circle(other, 0.3f);
  Steps(1);
  auto* zoneLog = zone_->GetComponent<testing::ContactLog>();
  zoneLog->onEvent = [&](const std::string& kind, const Collision2D*) {
    if (kind == "TriggerExit")
      other->SetActive(false);  // ends another pair from inside an exit
  };
  tank_->SetActive(false);
  EXPECT_EQ(Count("Zone", "TriggerExit"), 2);
  Steps(2);
  EXPECT_EQ(Count("Zone", "TriggerExit"), 2);
}

TEST_F(LifetimeTest, RemovingTheBodyComponentLeavesStaticColliders) {
  Physics2D::SetGravity({0, -9.81f});
  GameObject* crate = Object("Crate", {0, 0});
  Rigidbody2D* rb = Body(crate);
  Box(crate, {1, 1});
  Destroy(rb);
  Steps(1);  // falls during this step; the component goes at the end of the frame
  const float y = crate->transform().position().y;
  ASSERT_LT(y, 0);
  Steps(10);
  EXPECT_FLOAT_EQ(crate->transform().position().y, y);
  Collider2D* c = crate->GetComponent<Collider2D>();
  EXPECT_EQ(c->attachedRigidbody(), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({0, y}), c);
}

TEST_F(LifetimeTest, ReparentedColliderMovesWithItsNewBody) {
  // Dizzy stars attached to the player they hit.
  GameObject* player = Object("Player", {0, 0});
  Rigidbody2D* rb = Body(player);
  Circle(player, 0.5f);
  GameObject* stars = Object("Stars", {5, 5});
  Circle(stars, 0.2f, true);
  Steps(1);
  stars->transform().SetParent(&player->transform(), false);
  stars->transform().SetLocalPosition({0, 1, 0});
  Steps(1);
  EXPECT_EQ(stars->GetComponent<Collider2D>()->attachedRigidbody(), rb);
  rb->SetVelocity({5, 0});
  Steps(10);
  const float x = player->transform().position().x;
  EXPECT_EQ(Physics2D::OverlapPoint({x, 1}, LayerMask::kEverything),
            stars->GetComponent<Collider2D>());
}

TEST_F(LifetimeTest, ChildColliderMovedByAnimationFollows) {
  // A fist trigger swung by its character's animation hits a button.
  GameObject* character = Object("Character", {0, 0});
  Body(character, RigidbodyType2D::kKinematic);
  GameObject* fist = Object("Fist", {0, 0}, character);
  Circle(fist, 0.2f, true);
  GameObject* button = Wall("Button", {0, 2}, {1, 0.5f});
  Log(button);
  Steps(2);
  EXPECT_EQ(Count("Button", "TriggerEnter"), 0);
  fist->transform().SetLocalPosition({0, 1.8f, 0});
  Steps(1);
  EXPECT_EQ(Count("Button", "TriggerEnter"), 1);
  fist->transform().SetLocalPosition({0, 0, 0});
  Steps(1);
  EXPECT_EQ(Count("Button", "TriggerExit"), 1);
}

}  // namespace
}  // namespace sg

namespace sg {
namespace {

// A scene load destroys the old scene silently; the surviving objects carry on in the new one.
std::vector<testing::ContactEvent> g_sceneLog;
int g_sceneStep = 0;

GameObject* SceneZone(const std::string& name) {
  GameObject* zone = GameObject::Create(name);
  auto* box = zone->AddComponent<BoxCollider2D>();
  box->SetSize({4, 4});
  box->SetIsTrigger(true);
  return zone;
}

class SceneLoadTest : public testing::EngineFixture {
 protected:
  SceneLoadTest()
      : EngineFixture(
            {{"Arena", [] { SceneZone("OldZone"); }}, {"Next", [] { SceneZone("NewZone"); }}}) {
    g_sceneLog.clear();
  }
  void Step() {
    ++g_sceneStep;
    engine().RunFrame(0.02);
  }
};

TEST_F(SceneLoadTest, UnloadIsSilentAndKeptObjectsMeetTheNewScene) {
  engine().LoadSceneNow(0);
  engine().RunFrame(0);
  GameObject* music = GameObject::Create("Settings");
  music->DontDestroyOnLoad();
  music->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::kKinematic);
  music->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
  music->AddComponent<testing::ContactLog>(g_sceneLog, g_sceneStep);
  Step();
  ASSERT_EQ(g_sceneLog.size(), 1u);
  EXPECT_EQ(g_sceneLog[0].kind, "TriggerEnter");

  SceneManager::LoadScene("Next");
  Step();  // the load happens at the end of this frame
  for (const auto& e : g_sceneLog)
    EXPECT_NE(e.kind, "TriggerExit");
  g_sceneLog.clear();
  Step();
  ASSERT_FALSE(g_sceneLog.empty());
  EXPECT_EQ(g_sceneLog[0].kind, "TriggerEnter");
  EXPECT_EQ(g_sceneLog[0].other, "NewZone");
}

}  // namespace
}  // namespace sg
