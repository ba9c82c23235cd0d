/*
 * Asks the physics world what rays, swept spheres and overlap spheres meet, and checks which
 * colliders come back, how far away and in what order. Layer masks, the trigger option and the
 * global query flags decide what counts. Most tests query straight after building or changing a
 * scene, with no frame in between, so they also rely on queries seeing the current state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "physics_scene.h"
#include "platform/core/layers.h"
#include "platform/physics3d/mesh_collider.h"

namespace sg {
namespace {

using testing::PhysicsSceneTest;

class QueriesTest : public PhysicsSceneTest {
 protected:
  // Along +x from the origin: a trigger at 2, a box on layer 8 at 4, a box on layer 0 at 6.
  void BuildRow() {
    // Each is 0.2 thick along x, so the near faces stand at 1.9, 3.9 and 5.9; hit distances are
    // measured to these and not to the centres.
    TriggerBox("Trigger", {2, 0, 0}, {0.2f, 2, 2});
    Box("Layer8", {4, 0, 0}, {0.2f, 2, 2})->SetLayer(8);
    Box("Wall", {6, 0, 0}, {0.2f, 2, 2});
  }
  // Casts along the row's line, from the origin towards +x, and gives the name of the nearest
  // collider that passes both filters. The hit is read only after a successful cast.
  static std::string FirstHit(uint32_t mask, QueryTriggerInteraction triggers) {
    RaycastHit hit;
    if (!Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, Physics::kInfinity, mask, triggers))
      return "none";
    return hit.collider->name();
  }
};

TEST_F(QueriesTest, RaycastHonoursLayerMasksAndTheTriggerOption) {
  BuildRow();
  struct Case {
    uint32_t mask;
    QueryTriggerInteraction triggers;
    const char* expected;
  };
  const uint32_t all = Physics::kAllLayers;
  const uint32_t notEight = ~LayerMask::Bit(8);
  // The two filters work independently. With notEight and kIgnore the trigger falls to the option
  // and Layer8 to the mask, which leaves Wall. With only bit 8 set the trigger is left out
  // although triggers count, because it is not on that layer.
  for (const Case& c : {
           Case{all, QueryTriggerInteraction::kUseGlobal, "Layer8"},  // triggers off by default
           Case{all, QueryTriggerInteraction::kCollide, "Trigger"},
           Case{notEight, QueryTriggerInteraction::kIgnore, "Wall"},
           Case{LayerMask::Bit(8), QueryTriggerInteraction::kCollide, "Layer8"},
           Case{LayerMask::Bit(3), QueryTriggerInteraction::kCollide, "none"},
       }) {
    EXPECT_EQ(FirstHit(c.mask, c.triggers), c.expected) << c.mask << " " << int(c.triggers);
  }
  // Changes what kUseGlobal means; a query that states its own choice, as the last one does, is
  // not affected.
  Physics::SetQueriesHitTriggers(true);
  EXPECT_EQ(FirstHit(all, QueryTriggerInteraction::kUseGlobal), "Trigger");
  EXPECT_EQ(FirstHit(all, QueryTriggerInteraction::kIgnore), "Layer8");
}

TEST_F(QueriesTest, RaycastReportsPointNormalAndDistanceAndRespectsMaxDistance) {
  BuildRow();
  RaycastHit hit;
  // Mask and trigger option are left at their defaults, so the ray passes the trigger at 2 and
  // stops at the box on layer 8: 4 - 0.1 = 3.9.
  ASSERT_TRUE(Physics::Raycast({0, 0.5f, 0}, {1, 0, 0}, hit));
  EXPECT_NEAR(hit.distance, 3.9f, 1e-3f);
  EXPECT_NEAR(hit.point.x, 3.9f, 1e-3f);
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
  // The limit is held against the surface at 3.9: 3.8 falls short, while 3.95 is enough though the
  // centre is at 4.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 3.8f));
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 3.95f));
}

TEST_F(QueriesTest, RaysDoNotReportTheColliderTheyStartInNorCharacterControllers) {
  GameObject* runner = GameObject::Create("Runner");
  runner->AddComponent<CharacterController>();
  GameObject* box = Box("Self", {0, 0, 0}, {1, 1, 1});
  Body(box, true);
  GameObject* other = GameObject::Create("OtherRunner");
  other->transform().SetPosition({1.5f, 0, 0});
  other->AddComponent<CharacterController>();
  Box("Wall", {3, 0, 0}, {0.2f, 2, 2});
  RaycastHit hit;
  // The ray starts inside both Runner and Self, and OtherRunner stands in its way at 1.5. All
  // three are passed over, which leaves Wall.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->name(), "Wall");
  Physics::SetQueriesHitControllers(true);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  // With controllers counted, the one ahead is hit, while Runner stays unreported because the ray
  // starts in it.
  EXPECT_EQ(hit.collider->name(), "OtherRunner");
}

TEST_F(QueriesTest, QueriesSeeTransformsWrittenSinceTheLastStep) {
  GameObject* wall = Box("Wall", {10, 0, 0}, {0.2f, 2, 2});
  // Lets the wall settle into the world at x = 10 first, so that the move below has an older place
  // to replace.
  Frames(3);
  wall->transform().SetPosition({2, 0, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
  EXPECT_NEAR(hit.distance, 1.9f, 1e-3f);
  wall->transform().SetLocalScale({1, 0.1f, 1});  // now 0.2 tall: the ray at 0.5 passes over
  EXPECT_FALSE(Physics::Raycast({0, 0.5f, 0}, {1, 0, 0}));
}

// Rays see what stands in the world at the moment of the call: colliders made or switched off
// since the last query or step, triggers among them, and a falling body where it is now.
TEST_F(QueriesTest, RaycastSeesWhatJoinedOrLeftTheWorldSinceTheLastQuery) {
  Box("Far", {6, 0, 0}, {0.2f, 2, 2});
  EXPECT_EQ(FirstHit(Physics::kAllLayers, QueryTriggerInteraction::kIgnore), "Far");
  GameObject* near = Box("Near", {3, 0, 0}, {0.2f, 2, 2});
  EXPECT_EQ(FirstHit(Physics::kAllLayers, QueryTriggerInteraction::kIgnore), "Near");
  near->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(FirstHit(Physics::kAllLayers, QueryTriggerInteraction::kIgnore), "Far");
  TriggerBox("Zone", {1, 0, 0}, {0.2f, 2, 2});
  EXPECT_EQ(FirstHit(Physics::kAllLayers, QueryTriggerInteraction::kCollide), "Zone");
  EXPECT_EQ(FirstHit(Physics::kAllLayers, QueryTriggerInteraction::kIgnore), "Far");

  // At x = 4.5 the ball hangs between the disabled Near and Far, and high above both, so a ray at
  // its height can meet nothing else.
  Body(Sphere("Ball", {4.5f, 20, 0}, 0.3f));
  Frames(90);  // falling fast: each step leaves the ball well below where it was
  const Vec3 ball = GameObject::Find("Ball")->transform().position();
  ASSERT_LT(ball.y, 15.0f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, ball.y, 0}, {1, 0, 0}, hit, 10, Physics::kAllLayers,
                               QueryTriggerInteraction::kIgnore));
  EXPECT_EQ(hit.collider->name(), "Ball");
  // The surface is 4.5 - 0.3 = 4.2 away only at the ball's exact height. After a fall of 5 or more
  // a step covers about 0.2, and a ray that far off centre would hit near 4.28, outside the
  // tolerance.
  EXPECT_NEAR(hit.distance, 4.2f, 0.01f);
}

TEST_F(QueriesTest, RaycastAllListsEveryColliderNearestFirst) {
  BuildRow();
  // The cast goes on through what it hits, so Wall is listed behind Layer8. The trigger is in the
  // list only because of kCollide.
  const std::vector<RaycastHit> hits =
      Physics::RaycastAll({0, 0, 0}, {1, 0, 0}, Physics::kInfinity, Physics::kAllLayers,
                          QueryTriggerInteraction::kCollide);
  std::vector<std::string> names;
  for (const RaycastHit& h : hits)
    names.push_back(h.collider->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Trigger", "Layer8", "Wall"}));
}

TEST_F(QueriesTest, SphereCastFindsWhatARayWouldMiss) {
  Box("Post", {4, 0, 0.7f}, {0.2f, 2, 0.2f});  // 0.6 off the line
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}));
  RaycastHit hit;
  // The post's nearest edge is at x = 3.9, z = 0.6. A sphere of radius 0.7 touches it when its
  // centre is √(0.49 - 0.36) ≈ 0.36 short of it, at about 3.54. The distance is the centre's
  // travel, so it is less than the 3.9 to the face.
  ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.7f, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->name(), "Post");
  EXPECT_GT(hit.distance, 3.0f);
  EXPECT_LT(hit.distance, 3.9f);
  // After 2 the sphere's front is at 2.7, still short of the post.
  EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.7f, {1, 0, 0}, hit, 2.0f));
}

TEST_F(QueriesTest, OverlapSphereFindsCollidersOnTheMaskInCreationOrder) {
  GameObject* ninja = GameObject::Create("Ninja");
  Body(ninja);
  ninja->transform().SetPosition({5, 0, 0});
  Box("Head", {5, 1, 0}, {0.4f, 0.4f, 0.4f}, ninja)->SetLayer(9);
  Box("Torso", {5, 0, 0}, {0.4f, 1, 0.4f}, ninja)->SetLayer(9);
  Box("Far", {20, 0, 0}, {1, 1, 1})->SetLayer(9);
  Box("OtherLayer", {4, 0, 0}, {1, 1, 1});
  const auto names = [](const std::vector<Collider*>& colliders) {
    std::vector<std::string> out;
    for (Collider* c : colliders)
      out.push_back(c->name());
    return out;
  };
  EXPECT_EQ(names(Physics::OverlapSphere({3, 0, 0}, 2.5f, LayerMask::Bit(9))),
            (std::vector<std::string>{"Head", "Torso"}));
  // OtherLayer is the closest, 0.5 from the centre against 1.8 for Torso, and still comes last:
  // the order is that of creation, not of distance.
  EXPECT_EQ(names(Physics::OverlapSphere({3, 0, 0}, 2.5f)),
            (std::vector<std::string>{"Head", "Torso", "OtherLayer"}));
  // This sphere reaches down to y = 4, and the highest box, Head, ends at 1.2.
  EXPECT_TRUE(Physics::OverlapSphere({3, 5, 0}, 1.0f).empty());
}

// A sphere overlaps a collider when it reaches the collider's surface: just short of it finds
// nothing, just past it finds the collider, on flat faces, corners and rounded ends alike, on
// bodies (turned) and on static colliders.
TEST_F(QueriesTest, OverlapSphereReachesExactlyToEachShapesSurface) {
  struct Case {
    const char* name;
    int shape;  // 0 box 1 × 2 × 1, 1 sphere radius 0.5, 2 capsule radius 0.3 height 2 (along y)
    bool body;
    Vec3 from;  // the query's centre, from the shape's centre
    float gap;  // from there to the surface
  };
  const float corner = std::sqrt(3.0f) * 0.5f;  // from (1, 1.5, 1) to the box's corner
  // Each gap is the distance to the centre less the shape's extent that way, such as 2 - 0.5 for
  // the box's face and 2.5 - 1 for the capsule's end. The capsule's side is tried at height 0.2,
  // on its straight part, which runs to 0.7.
  const Case cases[] = {
      {"box face", 0, false, {2, 0, 0}, 1.5f},
      {"box corner", 0, true, {1, 1.5f, 1}, corner},
      {"sphere", 1, true, {0, 3, 0}, 2.5f},
      {"capsule side", 2, false, {1.3f, 0.2f, 0}, 1.0f},
      {"capsule end", 2, true, {0, 2.5f, 0}, 1.5f},
  };
  for (const Case& c : cases) {
    for (const float margin : {-0.01f, 0.01f}) {
      // The old engine has to be gone before the next is built; the assignment alone would
      // construct the new one while the old still lived.
      engine_.reset();
      engine_ = std::make_unique<Engine>(EngineConfig{});
      GameObject* go = GameObject::Create(c.name);
      go->transform().SetPosition({3, 2, 1});
      if (c.shape == 0)
        go->AddComponent<BoxCollider>()->SetSize({1, 2, 1});
      else if (c.shape == 1)
        go->AddComponent<SphereCollider>()->SetRadius(0.5f);
      else
        go->AddComponent<CapsuleCollider>()->SetRadius(0.3f);
      if (c.body) {
        go->transform().SetEulerAngles({0, 90, 0});  // about the shapes' long axis
        Body(go)->SetUseGravity(false);
      }
      // Turns the offset along with the shape, so the gap in the table holds for turned bodies
      // too.
      const Vec3 centre = go->transform().TransformPoint(c.from);
      const auto found = Physics::OverlapSphere(centre, c.gap + margin);
      EXPECT_EQ(found.size(), margin > 0 ? 1u : 0u) << c.name << " margin " << margin;
    }
  }
}

TEST_F(QueriesTest, MeshCollidersAreSolidForRaysMoversAndBodies) {
  auto mesh = std::make_shared<CollisionMesh>();
  // A flat square, 10 by 10 at height 0, made of two triangles that share the diagonal from the
  // first vertex to the third.
  mesh->vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
  mesh->indices = {0, 1, 2, 0, 2, 3};
  GameObject* ground = GameObject::Create("Ground");
  ground->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
  RaycastHit hit;
  // The point x = 1, z = 1 lies on that diagonal, so the ray comes down right on the seam of the
  // two triangles.
  ASSERT_TRUE(Physics::Raycast({1, 3, 1}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider->name(), "Ground");
  EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
  GameObject* ball = Sphere("Ball", {0, 2, 0}, 0.5f);
  Body(ball);
  RunSeconds(2);
  // At rest the centre is one radius above the surface. The ball also comes down on the seam, and
  // the mesh has no thickness to catch it further down.
  EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
}

}  // namespace
}  // namespace sg
