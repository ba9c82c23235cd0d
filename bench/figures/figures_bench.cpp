// Five hundred articulated figures moved every frame, headless at 60 frames per second: the load
// of a crowd of characters (the fans game has hundreds). Each figure is a small hierarchy: a
// root that walks in a circle, a body, and on it a head and two arms and two legs hanging from
// their joints, which swing every frame. After each frame the world matrix of every part is read,
// as the renderer does when it collects what to draw.
//   /physics:0  transforms only;
//   /physics:1  each figure is also a kinematic body whose parts carry colliders (a compound of
//               six shapes), over a floor, and casts a ray down to the floor every frame, as a
//               hopping character checks for the ground.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/engine/engine.h"
#include "platform/physics3d/box_collider.h"
#include "platform/physics3d/capsule_collider.h"
#include "platform/physics3d/physics.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/physics3d/sphere_collider.h"
#include "platform/time/time.h"

namespace sg {
namespace {

constexpr int kFigures = 500;
constexpr int kFrames = 300;
constexpr double kFrame = 1.0 / 60.0;

class FigureWalker : public Component {
 public:
  Vec3 centre;
  float radius = 1;
  float phase = 0;
  bool castsRay = false;
  Transform* limbs[4] = {};  // arm L, arm R, leg L, leg R (their joints)
  Transform* head = nullptr;
  float groundDistance = 0;

  void Update() override {
    const float t = float(Time::time()) + phase;
    Transform& root = transform();
    root.SetPosition(centre + Vec3{std::cos(t) * radius, 0, std::sin(t) * radius});
    root.SetEulerAngles({0, -t * 57.2958f, 0});
    const float swing = std::sin(t * 6) * 35;
    limbs[0]->SetLocalEulerAngles({swing, 0, 0});
    limbs[1]->SetLocalEulerAngles({-swing, 0, 0});
    limbs[2]->SetLocalEulerAngles({-swing, 0, 0});
    limbs[3]->SetLocalEulerAngles({swing, 0, 0});
    head->SetLocalEulerAngles({0, swing * 0.3f, 0});
    if (castsRay) {
      RaycastHit hit;
      if (Physics::Raycast(root.position() + Vec3{0, 0.5f, 0}, Vec3{0, -1, 0}, hit, 5))
        groundDistance = hit.distance;
    }
  }
};

GameObject* Part(const char* name, GameObject* parent, Vec3 local) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(local);
  return go;
}

// A limb hanging from its joint: the joint object swings, the limb below it carries the shape.
Transform* Limb(const char* joint, const char* limb, GameObject* body, Vec3 at, bool physics) {
  GameObject* pivot = Part(joint, body, at);
  GameObject* part = Part(limb, pivot, {0, -0.35f, 0});
  if (physics) {
    auto* capsule = part->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.08f);
    capsule->SetHeight(0.6f);
  }
  return &pivot->transform();
}

void BuildFigures(bool physics, std::vector<Transform*>& drawn) {
  if (physics) {
    GameObject* floor = GameObject::Create("Floor");
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
  }
  for (int i = 0; i < kFigures; ++i) {
    GameObject* root = GameObject::Create("Figure");
    auto* walker = root->AddComponent<FigureWalker>();
    walker->centre = {float(i % 25) * 4 - 50, 0, float(i / 25) * 4 - 40};
    walker->radius = 1 + float(i % 3) * 0.5f;
    walker->phase = float(i) * 0.37f;
    walker->castsRay = physics;
    GameObject* body = Part("Body", root, {0, 1.1f, 0});
    GameObject* head = Part("Head", body, {0, 0.55f, 0});
    walker->head = &head->transform();
    walker->limbs[0] = Limb("ShoulderL", "ArmL", body, {-0.3f, 0.3f, 0}, physics);
    walker->limbs[1] = Limb("ShoulderR", "ArmR", body, {0.3f, 0.3f, 0}, physics);
    walker->limbs[2] = Limb("HipL", "LegL", body, {-0.12f, -0.35f, 0}, physics);
    walker->limbs[3] = Limb("HipR", "LegR", body, {0.12f, -0.35f, 0}, physics);
    if (physics) {
      root->AddComponent<Rigidbody>()->SetIsKinematic(true);
      body->AddComponent<BoxCollider>()->SetSize({0.45f, 0.7f, 0.25f});
      head->AddComponent<SphereCollider>()->SetRadius(0.2f);
    }
    drawn.push_back(&body->transform());
    drawn.push_back(&head->transform());
    for (Transform* joint : walker->limbs)
      drawn.push_back(joint->GetChild(0));
  }
}

void BM_Figures(benchmark::State& state) {
  const bool physics = state.range(0) != 0;
  double wall = 0;
  int frames = 0;
  for (auto _ : state) {
    std::vector<Transform*> drawn;
    EngineConfig config;
    config.scenes = {{"Figures", [&] { BuildFigures(physics, drawn); }}};
    Engine engine(std::move(config));
    engine.LoadSceneNow(0);
    engine.RunFrame(0);
    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < kFrames; ++f) {
      engine.RunFrame(kFrame);
      float sum = 0;
      for (const Transform* t : drawn)
        sum += t->localToWorldMatrix().m[3][0];
      benchmark::DoNotOptimize(sum);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    wall += seconds;
    frames += kFrames;
  }
  state.counters["us_per_frame"] = 1e6 * wall / std::max(1, frames);
  state.counters["figures"] = kFigures;
}
BENCHMARK(BM_Figures)
    ->ArgName("physics")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sg
