/*
 * Runs the static mesh queries (nearest point, path, ray and random point) against one fixed
 * level: a floor with a wall across part of it, a ramp up to a ledge, and an island beyond a gap.
 * Queries report through their return value and through a result object, and the tests check both,
 * on success and on failure. The last two tests cover input that is not a number and a level whose
 * surface is switched off.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "nav_scene.h"
#include "platform/nav/nav_mesh_data.h"

namespace sg {
namespace {

using testing::NavSceneTest;

class NavMeshQueryTest : public NavSceneTest {
 protected:
  // Runs before each test, so a test may alter the level, as the last one does, without affecting
  // the others.
  void SetUp() override { FixtureLevel(); }
};

TEST_F(NavMeshQueryTest, MeshCoversTheFloorAndRampButNotTheWallsOrTheGap) {
  ASSERT_TRUE(NavMesh::exists());
  struct Case {
    const char* where;
    Vec3 point;
    bool onMesh;
    float height;  // of the mesh point found
  };
  const Case cases[] = {
      {"open floor", {5, 0, 0}, true, 0},
      {"floor behind the wall", {-4, 0, 0}, true, 0},
      {"middle of the ramp", {-8, 0.75f, -4}, true, 0.75f},
      {"top of the ledge", {-8, kLedgeHeight, -8}, true, kLedgeHeight},
      {"island", {16, 0, 0}, true, 0},
      {"on the wall's top", {0, 3, -5}, false, 0},
      {"inside the wall", {0, 0, -5}, false, 0},
      {"in the gap", {11, 0, 0}, false, 0},
  };
  for (const Case& c : cases) {
    NavMeshHit hit;
    // The radius is kept small so that a miss cannot snap to nearby floor: the gap point at x = 11
    // is about 1.5 from the mesh edge at 9.5, and the point inside the wall about 1 from the mesh
    // beside it.
    const bool found = NavMesh::SamplePosition(c.point, hit, 0.3f);
    EXPECT_EQ(found, c.onMesh) << c.where;
    EXPECT_EQ(hit.hit, c.onMesh) << c.where;
    if (found && c.onMesh) {
      EXPECT_NEAR(hit.position.y, c.height, 0.1f) << c.where;
    }
  }
}

TEST_F(NavMeshQueryTest, SamplingFindsTheNearestPointOnlyWithinTheRadius) {
  struct Case {
    const char* what;
    Vec3 source;
    float radius;
    bool found;
    Vec3 expected;
  };
  // The radius counts in three dimensions: a point 3 above the floor is found with radius 4 but
  // not with 2. Beside the level, the mesh edge at z = 9.5 is 2.5 away from z = 12, which radius 3
  // still reaches.
  const Case cases[] = {
      {"on the floor", {5, 0.05f, 5}, 1, true, {5, 0, 5}},
      {"three above the floor, radius 4", {5, 3, 5}, 4, true, {5, 0, 5}},
      {"three above the floor, radius 2", {5, 3, 5}, 2, false, {}},
      // The wall's side of the mesh stops a radius from its face (x = -0.5).
      {"inside the wall, radius 1.5", {0, 0, -5}, 1.5f, true, {-1, 0, -5}},
      {"far outside the level", {0, 0, 40}, 5, false, {}},
      {"beside the level, radius 3", {0, 0, 12}, 3, true, {0, 0, 9.5f}},
  };
  for (const Case& c : cases) {
    NavMeshHit hit;
    const bool found = NavMesh::SamplePosition(c.source, hit, c.radius);
    EXPECT_EQ(found, c.found) << c.what;
    // Either kind of miss ends the case here, because the position is only worth comparing when a
    // point was both expected and found.
    if (!found || !c.found) {
      EXPECT_FALSE(hit.hit) << c.what;
      continue;
    }
    EXPECT_NEAR(hit.position.x, c.expected.x, 0.25f) << c.what;
    EXPECT_NEAR(hit.position.y, c.expected.y, 0.2f) << c.what;
    EXPECT_NEAR(hit.position.z, c.expected.z, 0.25f) << c.what;
    EXPECT_NEAR(hit.distance, Vec3::Distance(hit.position, c.source), 1e-4f) << c.what;
    EXPECT_LE(hit.distance, c.radius) << c.what;
  }
}

TEST_F(NavMeshQueryTest, PathGoesAroundTheWallThroughTheOpening) {
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::kPathComplete);
  // The ends are corners too, so a straight path has two and a third proves a turn. The loop below
  // skips both ends, which lie at z = 0.
  ASSERT_GE(path.corners.size(), 3u);
  EXPECT_NEAR(path.corners.front().x, -5, 0.01f);
  EXPECT_NEAR(path.corners.back().x, 5, 0.01f);
  // Every turn is past the wall's end (z = 5); the mesh outline keeps about a radius from it,
  // less the outline's simplification.
  for (size_t i = 1; i + 1 < path.corners.size(); ++i)
    EXPECT_GT(path.corners[i].z, 5.1f) << "corner " << i;
  // Up to the opening and back down: about 2 × √(5² + 5.5²).
  EXPECT_GT(path.Length(), 14.5f);
  // Each leg is about 7.43, together 14.87; a straight line through the wall would be only 10 and
  // fail the lower bound.
  EXPECT_LT(path.Length(), 16.5f);
}

TEST_F(NavMeshQueryTest, PathsUpTheRampAndToTheIslandAcrossTheGap) {
  NavMeshPath up;
  ASSERT_TRUE(NavMesh::CalculatePath({-8, 0, 2}, {-8, kLedgeHeight, -8}, up));
  EXPECT_EQ(up.status, NavMeshPathStatus::kPathComplete);
  EXPECT_NEAR(up.corners.back().y, kLedgeHeight, 0.2f);

  // The island is not connected: the path ends at the edge of the gap nearest it.
  NavMeshPath across;
  // A partial path still returns true, so callers have to read the status to learn that the target
  // was not reached.
  ASSERT_TRUE(NavMesh::CalculatePath({5, 0, 0}, {16, 0, 0}, across));
  EXPECT_EQ(across.status, NavMeshPathStatus::kPathPartial);
  EXPECT_NEAR(across.corners.back().x, 9.5f, 0.3f);

  NavMeshPath nowhere;
  // Unlike the island, this target has no mesh near it, so there is not even a partial path.
  EXPECT_FALSE(NavMesh::CalculatePath({5, 0, 0}, {0, 0, 40}, nowhere));
  EXPECT_EQ(nowhere.status, NavMeshPathStatus::kPathInvalid);
  EXPECT_TRUE(nowhere.corners.empty());
}

TEST_F(NavMeshQueryTest, RayAlongTheMeshStopsAtTheWallAndReachesOpenTargets) {
  NavMeshHit hit;
  // True means the ray was blocked. It starts at x = -5 and meets the mesh edge at about -1, hence
  // the distance of 4, and the normal points back towards the start.
  EXPECT_TRUE(NavMesh::Raycast({-5, 0, 0}, {5, 0, 0}, hit));
  EXPECT_TRUE(hit.hit);
  EXPECT_NEAR(hit.position.x, -1, 0.25f);
  EXPECT_NEAR(hit.distance, 4, 0.25f);
  EXPECT_NEAR(hit.normal.x, -1, 0.05f);

  // The result of the blocked ray is reused here, so this also checks that a clear ray resets the
  // flag and reports its end point.
  EXPECT_FALSE(NavMesh::Raycast({2, 0, -5}, {8, 0, 5}, hit));
  EXPECT_FALSE(hit.hit);
  EXPECT_NEAR(hit.position.x, 8, 0.01f);
  EXPECT_NEAR(hit.position.z, 5, 0.01f);

  // From off the mesh the ray stops where it starts.
  EXPECT_TRUE(NavMesh::Raycast({0, 0, 40}, {0, 0, 0}, hit));
  EXPECT_EQ(hit.distance, 0);
}

TEST_F(NavMeshQueryTest, RandomPointsStayWithinTheRadiusOnTheConnectedMesh) {
  const Vec3 center{5, 0, 0};
  for (int i = 0; i < 200; ++i) {
    NavMeshHit hit;
    // A radius of 6 around x = 5 reaches x = 11, past the floor's edge, so points over the gap
    // have to be ruled out by the query itself.
    ASSERT_TRUE(NavMesh::RandomPoint(center, 6, hit));
    EXPECT_LE(Vec3::Distance(hit.position, center), 6.0f);
    NavMeshHit back;
    EXPECT_TRUE(NavMesh::SamplePosition(hit.position, back, 0.05f)) << "not on the mesh";
    EXPECT_LT(hit.position.x, 10.0f) << "crossed the gap";
  }
  NavMeshHit none;
  EXPECT_FALSE(NavMesh::RandomPoint({0, 0, 40}, 3, none));
}

// Comparisons with NaN are false, so a range check alone can let it through. The ray reports this
// as blocked at its start, whereas the other queries return false.
TEST_F(NavMeshQueryTest, PositionsThatAreNotNumbersFindNothing) {
  const float nan = std::nanf("");
  const Vec3 bad{nan, 0, 0};
  NavMeshHit hit;
  EXPECT_FALSE(NavMesh::SamplePosition(bad, hit, 5));
  EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 0}, hit, nan));
  EXPECT_FALSE(NavMesh::RandomPoint(bad, 5, hit));
  EXPECT_TRUE(NavMesh::Raycast({5, 0, 0}, bad, hit));
  EXPECT_EQ(hit.distance, 0);
  NavMeshPath path;
  EXPECT_FALSE(NavMesh::CalculatePath({5, 0, 0}, bad, path));
  NavMeshAgent* agent = Agent("Bot", {5, 0, 0});
  EXPECT_FALSE(agent->SetDestination(bad));
  // A refused destination must not take the agent off the mesh.
  EXPECT_TRUE(agent->isOnNavMesh());
}

TEST_F(NavMeshQueryTest, QueriesFindNothingWithoutASurface) {
  GameObject::FindObjectOfType<NavMeshSurface>()->SetEnabled(false);
  NavMeshHit hit;
  // No frame runs in between, so disabling the surface has to remove its mesh at once. The path
  // below uses the same ends that gave a complete path earlier.
  EXPECT_FALSE(NavMesh::exists());
  EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 0}, hit, 1));
  NavMeshPath path;
  EXPECT_FALSE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, path));
}

}  // namespace
}  // namespace sg
