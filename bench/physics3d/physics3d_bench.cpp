// Costs of the 3D physics: a race of capsule movers over a course of static boxes (the runner
// game's load), and a heap of rigid bodies falling onto a floor. Each reports the wall time per
// frame or step and the share of it spent inside Bullet.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/core/game_object.h"
#include "platform/engine/engine.h"
#include "platform/physics3d/box_collider.h"
#include "platform/physics3d/character_controller.h"
#include "platform/physics3d/physics.h"
#include "platform/physics3d/physics_world.h"
#include "platform/physics3d/rigidbody.h"

namespace sg {
namespace {

// The runner's per-frame movement: frame-based gravity, a wall ray ahead, jumps on a timer.
class BenchRunner : public Component {
 public:
  explicit BenchRunner(int phase) : phase_(phase) {}
  void Start() override { controller_ = gameObject().GetComponent<CharacterController>(); }
  void Update() override {
    const bool grounded = controller_->isGrounded();
    const bool wall = Physics::Raycast(transform().position() + Vec3{0, 1, 0}, {1, 0, 0}, 0.45f);
    y_ += Physics::gravity().y * 6;
    if (grounded && y_ < -1)
      y_ = -1;
    if (wall && y_ < -4)
      y_ = -4;
    if ((grounded || wall) && ++frames_ % 45 == phase_)
      y_ = 60;
    controller_->Move(Vec3{wall ? 0.0f : 7.0f, y_, 0} * Time::deltaTime());
  }

 private:
  CharacterController* controller_ = nullptr;
  float y_ = 0;
  int frames_ = 0;
  int phase_;
};

std::unique_ptr<Engine> MakeEngine() {
  return std::make_unique<Engine>(EngineConfig{});
}

void ReportBullet(benchmark::State& state, const physics3d::PhysicsStats& stats, double wall) {
  state.counters["bullet_share"] = wall > 0 ? stats.bulletSeconds / wall : 0;
  state.counters["bullet_calls_per_iter"] =
      benchmark::Counter(double(stats.bulletCalls) / double(state.iterations()));
}

// Eight movers over 200 boxes for 60 s of 60 Hz frames; time per frame.
void BM_RunnersOverCourse(benchmark::State& state) {
  auto engine = MakeEngine();
  for (int i = 0; i < 200; ++i) {
    GameObject* box = GameObject::Create("Platform" + std::to_string(i));
    const float height = float((i * 7) % 5) * 0.4f - 1;
    box->transform().SetPosition({i * 2.5f, height, 0});
    box->AddComponent<BoxCollider>()->SetSize({2.2f, 0.4f + float(i % 3) * 0.3f, 3});
  }
  for (int r = 0; r < 8; ++r) {
    GameObject* runner = GameObject::Create("Runner" + std::to_string(r));
    runner->transform().SetPosition({0.2f * r, 2, 0});
    runner->AddComponent<CharacterController>()->SetCenter({0, 1, 0});
    runner->AddComponent<BenchRunner>(r * 5);
  }
  engine->RunFrame(1.0 / 60.0);
  auto& world = engine->System<physics3d::PhysicsWorld>();
  world.ResetStats();
  double wall = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    engine->RunFrame(1.0 / 60.0);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  ReportBullet(state, world.stats(), wall);
  state.counters["lead_x"] = GameObject::Find("Runner0")->transform().position().x;
}
BENCHMARK(BM_RunnersOverCourse)->Iterations(3600)->Unit(benchmark::kMicrosecond);

// A hundred boxes dropped in a loose column onto a floor; time per 0.02 s step for 30 s.
void BM_BodiesFallingOntoFloor(benchmark::State& state) {
  auto engine = MakeEngine();
  GameObject* floor = GameObject::Create("Floor");
  floor->transform().SetPosition({0, -0.5f, 0});
  floor->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
  for (int i = 0; i < 100; ++i) {
    GameObject* box = GameObject::Create("Box");
    box->transform().SetPosition(
        {float(i % 5) * 1.1f - 2.2f, 1 + float(i / 25) * 1.2f, float((i / 5) % 5) * 1.1f - 2.2f});
    box->transform().SetEulerAngles({float(i * 13 % 90), float(i * 29 % 90), 0});
    box->AddComponent<BoxCollider>()->SetSize({0.8f, 0.8f, 0.8f});
    box->AddComponent<Rigidbody>();
  }
  engine->RunFrame(0.02);
  auto& world = engine->System<physics3d::PhysicsWorld>();
  world.ResetStats();
  double wall = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    engine->RunFrame(0.02);  // exactly one fixed step
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  ReportBullet(state, world.stats(), wall);
  state.counters["steps"] = double(world.stats().steps);
}
BENCHMARK(BM_BodiesFallingOntoFloor)->Iterations(1500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sg
