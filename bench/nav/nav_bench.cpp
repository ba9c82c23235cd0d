// Costs of navigation: building the mesh of a city-sized scene (a grid of streets between 40
// buildings), and one crowd step (steering with avoidance, positions written back) at the crowd
// game's 30 agents and beyond, in microseconds per fixed step.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/engine/engine.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/nav/nav_system.h"
#include "platform/physics3d/box_collider.h"
#include "platform/random/random.h"

namespace sg {
namespace {

constexpr float kCitySide = 200;  // metres
constexpr int kBlocksX = 8, kBlocksZ = 5;

void Box(const std::string& name, Vec3 position, Vec3 size) {
  GameObject* go = GameObject::Create(name);
  go->transform().SetPosition(position);
  go->AddComponent<BoxCollider>()->SetSize(size);
}

// Ground, 40 buildings of varied heights on a grid with 8 m streets, a kerb round each block.
void BuildCity() {
  Box("Ground", {0, -0.5f, 0}, {kCitySide, 1, kCitySide});
  const float blockX = kCitySide / kBlocksX, blockZ = kCitySide / kBlocksZ;
  for (int i = 0; i < kBlocksX; ++i) {
    for (int j = 0; j < kBlocksZ; ++j) {
      const float x = -kCitySide / 2 + blockX * (float(i) + 0.5f);
      const float z = -kCitySide / 2 + blockZ * (float(j) + 0.5f);
      const float height = 6.0f + float((i * 7 + j * 3) % 5) * 4;
      const std::string id = std::to_string(i) + "," + std::to_string(j);
      Box("Pavement " + id, {x, 0.1f, z}, {blockX - 8, 0.2f, blockZ - 8});
      Box("Building " + id, {x, height / 2, z}, {blockX - 14, height, blockZ - 14});
    }
  }
  GameObject::Create("Navigation")->AddComponent<NavMeshSurface>();
}

std::unique_ptr<Engine> CityEngine() {
  EngineConfig config;
  config.seed = 3;
  config.scenes = {{"City", BuildCity}};
  auto engine = std::make_unique<Engine>(std::move(config));
  engine->LoadSceneNow(0);
  return engine;
}

void BM_CityMeshBuild(benchmark::State& state) {
  auto engine = CityEngine();
  NavSystem& nav = NavSystem::Current();
  for (auto _ : state) {
    nav.ClearCache();
    nav.Rebuild();
    benchmark::DoNotOptimize(nav.mesh());
  }
  state.counters["polygons"] = nav.lastBuild().polygons;
  state.counters["input_triangles"] = nav.lastBuild().triangles;
  state.counters["build_ms"] = nav.lastBuild().milliseconds;
}
BENCHMARK(BM_CityMeshBuild)->Unit(benchmark::kMillisecond);

// The reload the cache saves: gathering the colliders and finding the cached mesh.
void BM_CityMeshFromCache(benchmark::State& state) {
  auto engine = CityEngine();
  NavSystem& nav = NavSystem::Current();
  for (auto _ : state) {
    nav.Rebuild();
    benchmark::DoNotOptimize(nav.mesh());
  }
  state.counters["from_cache"] = nav.lastBuild().fromCache ? 1 : 0;
}
BENCHMARK(BM_CityMeshFromCache)->Unit(benchmark::kMillisecond);

// Agents walking between random street points across the city, re-aimed on arrival.
void BM_CrowdStep(benchmark::State& state) {
  auto engine = CityEngine();
  const int count = int(state.range(0));
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < count; ++i) {
    NavMeshHit hit;
    NavMesh::RandomPoint({0, 0, -kCitySide / 2 + 4}, kCitySide, hit);
    GameObject* go = GameObject::Create("Walker " + std::to_string(i));
    go->transform().SetPosition(hit.position);
    auto* agent = go->AddComponent<NavMeshAgent>();
    agent->speed = Random::Range(3.0f, 8.0f);
    agents.push_back(agent);
  }
  NavSystem& nav = NavSystem::Current();
  const auto aim = [](NavMeshAgent* agent) {
    NavMeshHit hit;
    if (NavMesh::RandomPoint(agent->transform().position(), 60, hit))
      agent->SetDestination(hit.position);
  };
  for (NavMeshAgent* agent : agents)
    aim(agent);
  // Settle: paths planned, everyone walking.
  for (int i = 0; i < 50; ++i)
    nav.FixedStep(0.02f);
  int step = 0;
  for (auto _ : state) {
    nav.FixedStep(0.02f);
    // Re-aim a few agents per step, as the games do.
    NavMeshAgent* agent = agents[size_t(step++ % count)];
    if (!agent->pathPending() && agent->remainingDistance() < 2)
      aim(agent);
  }
  state.counters["agents"] = count;
}
BENCHMARK(BM_CrowdStep)->Arg(30)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sg
