// Cost of one 2D physics fixed step for a scene of ~100 dynamic bodies inside walls, and how much
// of it is the engine's own work (transform sync, kinematic contacts, contact events) on top of
// Box2D's b2World::Step.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>
#include <string>

#include "platform/core/game_object.h"
#include "platform/engine/engine.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/physics2d/physics2d.h"
#include "platform/physics2d/physics2d_world.h"
#include "platform/physics2d/rigidbody2d.h"

namespace sg {
namespace {

// Counts contact callbacks so that delivery is not optimised away and the scene resembles a
// game, where most bodies carry a behaviour listening to contacts.
class ContactCounter : public Component {
 public:
  void OnCollisionEnter2D(const Collision2D&) override { ++count; }
  void OnCollisionStay2D(const Collision2D&) override { ++count; }
  void OnTriggerStay2D(Collider2D&) override { ++count; }
  long count = 0;
};

// Moves its object by writing the transform every physics step, as many games do.
class TransformWalker : public Component {
 public:
  void FixedUpdate() override { transform().Translate({0.04f, 0.03f, 0}); }
};

struct Scene {
  std::unique_ptr<Engine> engine;
  Physics2DWorld* physics = nullptr;
};

GameObject* Wall(Vec2 at, Vec2 size) {
  GameObject* go = GameObject::Create("Wall");
  go->transform().SetPosition({at.x, at.y, 0});
  go->AddComponent<BoxCollider2D>()->SetSize(size);
  return go;
}

// `gravity`: a pile settling on the floor (many resting contacts). Without: a top-down arena of
// bodies bouncing around, a tenth of them moved by transform writes, five kinematic movers and
// four trigger zones. `tiles`: that many static trigger tiles under one floor object (a painted
// floor), which the engine polls every step for moves.
Scene Build(bool gravity, int bodies, int tiles = 0) {
  Scene s;
  s.engine = std::make_unique<Engine>(EngineConfig{});
  s.engine->RunFrame(0);
  Physics2D::SetGravity(gravity ? Vec2{0, -9.81f} : Vec2{0, 0});
  Wall({0, -10.5f}, {22, 1});
  Wall({0, 10.5f}, {22, 1});
  Wall({-10.5f, 0}, {1, 22});
  Wall({10.5f, 0}, {1, 22});
  for (int i = 0; i < bodies; ++i) {
    GameObject* go = GameObject::Create("Body" + std::to_string(i));
    go->transform().SetPosition({-9.0f + float(i % 10) * 1.9f, -9.0f + float(i / 10) * 1.9f, 0});
    auto* rb = go->AddComponent<Rigidbody2D>();
    if (i % 2) {
      go->AddComponent<BoxCollider2D>()->SetSize({0.8f, 0.6f});
    } else {
      go->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
    }
    go->AddComponent<ContactCounter>();
    if (!gravity) {
      rb->SetVelocity({float((i * 7) % 11) - 5.0f, float((i * 5) % 9) - 4.0f});
      if (i % 10 == 0)
        go->AddComponent<TransformWalker>();
    }
  }
  if (!gravity) {
    for (int i = 0; i < 5; ++i) {
      GameObject* mover = GameObject::Create("Mover");
      mover->transform().SetPosition({-8.0f + float(i) * 4, 0, 0});
      auto* rb = mover->AddComponent<Rigidbody2D>();
      rb->SetBodyType(RigidbodyType2D::kKinematic);
      rb->SetVelocity({0, i % 2 ? 2.0f : -2.0f});
      mover->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    }
    for (int i = 0; i < 4; ++i) {
      GameObject* zone = GameObject::Create("Zone");
      zone->transform().SetPosition({i % 2 ? 5.0f : -5.0f, i / 2 ? 5.0f : -5.0f, 0});
      auto* box = zone->AddComponent<BoxCollider2D>();
      box->SetSize({3, 3});
      box->SetIsTrigger(true);
    }
  }
  GameObject* floor = GameObject::Create("Floor");
  for (int i = 0; i < tiles; ++i) {
    GameObject* tile = GameObject::Create("Tile", floor);
    tile->transform().SetLocalPosition({-9.5f + float(i % 20), -9.5f + float(i / 20 % 20), 0});
    auto* box = tile->AddComponent<BoxCollider2D>();
    box->SetSize({0.9f, 0.9f});
    box->SetIsTrigger(true);
  }
  s.physics = &s.engine->System<Physics2DWorld>();
  for (int i = 0; i < 120; ++i)  // let it settle into its typical state
    s.engine->RunFrame(0.02);
  return s;
}

// The engine's fixed step: sync, Box2D step, contact refresh, write-back, events.
void BM_Physics2DFixedStep(benchmark::State& state) {
  Scene s = Build(state.range(0) != 0, 100);
  for (auto _ : state)
    s.physics->FixedStep(0.02f);
  state.counters["contacts"] = double(s.physics->world().GetContactCount());
}

// Box2D's own step on the same scene, for comparison.
void BM_Box2DStepOnly(benchmark::State& state) {
  Scene s = Build(state.range(0) != 0, 100);
  for (auto _ : state)
    s.physics->world().Step(0.02f, 8, 3);
  state.counters["contacts"] = double(s.physics->world().GetContactCount());
}

// The top-down arena over a floor of 400 trigger tiles.
void BM_Physics2DFixedStepOnTiledFloor(benchmark::State& state) {
  Scene s = Build(false, 100, 400);
  for (auto _ : state)
    s.physics->FixedStep(0.02f);
  state.counters["contacts"] = double(s.physics->world().GetContactCount());
}

void BM_Box2DStepOnlyOnTiledFloor(benchmark::State& state) {
  Scene s = Build(false, 100, 400);
  for (auto _ : state)
    s.physics->world().Step(0.02f, 8, 3);
}

// A whole engine frame holding one fixed step (FixedUpdate of every component included).
void BM_EngineFrameWithOneStep(benchmark::State& state) {
  Scene s = Build(state.range(0) != 0, 100);
  for (auto _ : state)
    s.engine->RunFrame(0.02);
}

BENCHMARK(BM_Physics2DFixedStep)->ArgName("gravity")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Box2DStepOnly)->ArgName("gravity")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Physics2DFixedStepOnTiledFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Box2DStepOnlyOnTiledFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineFrameWithOneStep)
    ->ArgName("gravity")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sg
