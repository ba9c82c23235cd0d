/*
 * Runs two kinds of check on navigation in real engines: what happens to the mesh when a scene is
 * loaded, reloaded or rebuilt, and whether a crowd of agents moves identically for the same seed.
 * The load tests share BuildLevel, which reads gWallX as it runs, so a test must set that variable
 * before the load it should affect. Reports and mesh pointers then show whether a mesh was reused
 * or made anew. The crowd check puts wandering agents in the same level, runs a separate engine
 * per seed and compares final positions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "nav_scene.h"
#include "platform/nav/nav_mesh_data.h"
#include "platform/random/random.h"

namespace sg {
namespace {

using testing::NavSceneTest;

// Moves the fixture's wall between loads, to show a changed layout is rebuilt.
float gWallX = 0;

void BuildLevel() {
  GameObject::Create("FloorA")->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
  GameObject::Find("FloorA")->transform().SetPosition({0, -0.5f, 0});
  GameObject* wall = GameObject::Create("Wall");
  wall->transform().SetPosition({gWallX, 1.5f, -2.5f});
  wall->AddComponent<BoxCollider>()->SetSize({1, 3, 15});
  GameObject::Create("Navigation")->AddComponent<NavMeshSurface>();
  GameObject* walker = GameObject::Create("Walker");
  walker->transform().SetPosition({-5, 0, -5});
  walker->AddComponent<NavMeshAgent>();
}

class NavSceneLoadTest : public NavSceneTest {
 protected:
  // Scene 0 is the level and scene 1 is a menu with no surface in it. The wall offset is a global
  // that outlives a test, so it is put back to 0 before each one.
  NavSceneLoadTest()
      : NavSceneTest({{"Level", BuildLevel}, {"Menu", [] { GameObject::Create("Title"); }}}) {
    gWallX = 0;
  }
  const NavBuildReport& Report() { return NavSystem::Current().lastBuild(); }
};

TEST_F(NavSceneLoadTest, MeshIsBuiltAtLoadAndReusedWhenTheSceneLoadsAgain) {
  engine().LoadSceneNow(0);
  EXPECT_EQ(Report().scene, "Level");
  EXPECT_FALSE(Report().fromCache);
  EXPECT_GT(Report().milliseconds, 0);
  EXPECT_GT(Report().polygons, 0);
  const NavMeshData* first = NavSystem::Current().mesh();
  Frame();
  auto* walker = GameObject::Find("Walker")->GetComponent<NavMeshAgent>();
  EXPECT_TRUE(walker->isOnNavMesh());

  engine().LoadSceneNow(1);
  EXPECT_FALSE(NavMesh::exists());

  engine().LoadSceneNow(0);
  EXPECT_TRUE(Report().fromCache);
  EXPECT_EQ(Report().milliseconds, 0);
  EXPECT_EQ(NavSystem::Current().mesh(), first);
  Frame();
  // BuildLevel creates another Walker on each load, so the agent is looked up again.
  walker = GameObject::Find("Walker")->GetComponent<NavMeshAgent>();
  ASSERT_TRUE(walker->SetDestination({5, 0, -5}));
  // The wall blocks the straight 10 m, so the way leads round its end at z = 5: at least 2 *
  // sqrt(25 + 100), about 22.4 m, in 8 seconds.
  RunSeconds(8);
  EXPECT_LT(Flat(walker->transform().position(), {5, 0, -5}), 0.2f);
}

TEST_F(NavSceneLoadTest, AChangedLayoutIsBuiltAfresh) {
  engine().LoadSceneNow(0);
  const NavMeshData* first = NavSystem::Current().mesh();
  gWallX = 3;
  engine().LoadSceneNow(0);
  EXPECT_FALSE(Report().fromCache);
  EXPECT_NE(NavSystem::Current().mesh(), first);
  // The wall now fills x 2.5 to 3.5, so a 0.2 search from x = 3 cannot reach its side, while x = 0
  // is open floor.
  NavMeshHit hit;
  EXPECT_TRUE(NavMesh::SamplePosition({0, 0, -5}, hit, 0.2f)) << "where the wall was";
  EXPECT_FALSE(NavMesh::SamplePosition({3, 0, -5}, hit, 0.2f)) << "where it is now";
}

TEST_F(NavSceneLoadTest, RebuildingAnUnchangedSceneKeepsAgentsOnTheirWay) {
  engine().LoadSceneNow(0);
  Frame();
  auto* walker = GameObject::Find("Walker")->GetComponent<NavMeshAgent>();
  ASSERT_TRUE(walker->SetDestination({5, 0, -5}));
  RunSeconds(1);
  const float speed = walker->velocity().Length();
  ASSERT_GT(speed, 1.0f);
  // No step runs between the two speed readings, so a difference could only come from this call.
  GameObject::FindObjectOfType<NavMeshSurface>()->BuildNavMesh();
  EXPECT_TRUE(Report().fromCache);
  EXPECT_TRUE(walker->hasPath());
  EXPECT_NEAR(walker->velocity().Length(), speed, 1e-4f);
}

// Wanders like the arena bots: a random reachable point drawn from the game's generator, a new
// one on arrival or when stuck.
class Wanderer final : public Component {
 public:
  void Start() override {
    agent_ = gameObject().GetComponent<NavMeshAgent>();
    agent_->speed = Random::Range(2.0f, 5.0f);
    Pick();
  }
  void FixedUpdate() override {
    // A freshly chosen path may still be pending while the agent is slow; without this return, the
    // low speed would trigger another pick each step.
    if (agent_->pathPending())
      return;
    if (agent_->remainingDistance() < 1 || agent_->velocity().Length() < 0.2f)
      Pick();
  }

 private:
  void Pick() {
    NavMeshHit hit;
    if (NavMesh::RandomPoint(transform().position(), 12, hit))
      agent_->SetDestination(hit.position);
  }
  NavMeshAgent* agent_ = nullptr;
};

void BuildCrowd() {
  BuildLevel();
  for (int i = 0; i < 24; ++i) {
    GameObject* go = GameObject::Create("Wanderer " + std::to_string(i));
    // Four columns at x = 2 to 8 and six rows at z = -8 to 7; for i = 23 that is (8, 0, 7).
    go->transform().SetPosition({2.0f + float(i % 4) * 2, 0, -8.0f + float(i / 4) * 3});
    go->AddComponent<NavMeshAgent>();
    go->AddComponent<Wanderer>();
  }
}

std::vector<Vec3> PositionsAfterAMinute(uint64_t seed) {
  EngineConfig config;
  config.seed = seed;
  config.scenes = {{"Crowd", BuildCrowd}};
  Engine engine(std::move(config));
  engine.LoadSceneNow(0);
  engine.RunFor(60);
  std::vector<Vec3> out;
  for (NavMeshAgent* agent : GameObject::FindObjectsOfType<NavMeshAgent>())
    out.push_back(agent->transform().position());
  return out;
}

TEST(NavDeterminismTest, SameSeedSameInputsSamePositionsAfterAMinute) {
  const std::vector<Vec3> a = PositionsAfterAMinute(11);
  const std::vector<Vec3> b = PositionsAfterAMinute(11);
  const std::vector<Vec3> other = PositionsAfterAMinute(12);
  // 24 wanderers and the level's own Walker, which has no Wanderer and gets no destination.
  ASSERT_EQ(a.size(), 25u);
  ASSERT_EQ(a.size(), b.size());
  int moved = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].x, b[i].x) << i;
    EXPECT_EQ(a[i].y, b[i].y) << i;
    EXPECT_EQ(a[i].z, b[i].z) << i;
    moved += Vec3::Distance(a[i], other[i]) > 0.01f ? 1 : 0;
  }
  EXPECT_GT(moved, 10) << "another seed wanders elsewhere";
}

}  // namespace
}  // namespace sg
