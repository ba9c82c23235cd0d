/*
 * Drives character controllers along a floor towards a wall with a trigger zone in front of it,
 * and prints where each first sees something by ray, where it enters a trigger and where the last
 * one ends up. It is skipped unless PROBE gives the zone's thickness. The outcome is read from the
 * printout, as nothing is asserted.
 */
#include <cstdio>

#include "platform/core/game_object.h"
#include "platform/physics3d/box_collider.h"
#include "platform/physics3d/character_controller.h"
#include "platform/physics3d/physics.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

class Probe : public Component {
 public:
  void OnTriggerEnter(Collider&) override {
    std::printf("enter at x=%.4f frame %llu\n", transform().position().x,
                (unsigned long long)Time::frameCount());
  }
  void Update() override {
    auto* c = gameObject().GetComponent<CharacterController>();
    const bool ray = Physics::Raycast(transform().position(), {1, 0, 0}, 0.45f);
    // The flag keeps this to one line per probe, at the first frame the ray hits.
    if (ray && !seen) { seen = true; std::printf("ray at x=%.4f\n", transform().position().x); }
    const float wait = std::getenv("WAIT") ? atof(std::getenv("WAIT")) : 0;
    // Until WAIT seconds have passed only the downward part acts, so the probe can settle on the
    // floor before it runs.
    c->Move(Vec3{Time::time() < wait ? 0 : speed, -1, 0} * Time::deltaTime());
  }
  float speed = 7;
  bool seen = false;
};

class ZoneProbeTest : public testing::EngineFixture {};

TEST_F(ZoneProbeTest, Probe) {
  if (!std::getenv("PROBE")) GTEST_SKIP();
  float thick = atof(std::getenv("PROBE"));
  auto* floor = GameObject::Create("Floor");
  floor->transform().SetPosition({0, -0.5f, 0});
  floor->AddComponent<BoxCollider>()->SetSize({40, 1, 3});
  auto* wall = GameObject::Create("Wall");
  wall->transform().SetPosition({14.5f, 3, 0});
  wall->AddComponent<BoxCollider>()->SetSize({1, 6, 3});
  auto* zone = GameObject::Create("Zone");
  // The wall's left face is at 14 and the zone always ends there: a thickness of 0.5 spans 13.5 to
  // 14.
  zone->transform().SetPosition({14 - thick / 2, 3, 0});
  auto* zc = zone->AddComponent<BoxCollider>();
  zc->SetSize({thick, 6, 3});
  zc->SetIsTrigger(true);
  GameObject* r = nullptr;
  const int n = std::getenv("N") ? atoi(std::getenv("N")) : 1;
  for (int i = 0; i < n; ++i) {
  r = GameObject::Create("R");
  // Each further probe starts 0.3 behind and 0.24 across from the one before; the third is at x
  // 9.4, z -0.32.
  r->transform().SetPosition({10 - i * 0.3f, 0.6f, -0.8f + i * 0.24f});
  auto* cc = r->AddComponent<CharacterController>();
  cc->SetHeight(1); cc->SetRadius(0.3f);
  r->AddComponent<Probe>();
  }
  for (int i = 0; i < 400; ++i) Frame();
  std::printf("final x=%.4f\n", r->transform().position().x);
}

}  // namespace
}  // namespace sg
