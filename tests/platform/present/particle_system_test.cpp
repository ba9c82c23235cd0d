#include <gtest/gtest.h>

#include <vector>

#include "platform/core/game_object.h"
#include "platform/graphics/particle_system.h"
#include "platform/graphics/trail_renderer.h"
#include "platform/random/random.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

class ParticleSystemTest : public testing::EngineFixture {
 protected:
  // A burst of `count` at time 0, emitted with the fields `setup` gives.
  template <class Setup>
  static ParticleSystem* AddBurst(const char* name, int count, Setup&& setup) {
    auto* p = GameObject::Create(name)->AddComponent<ParticleSystem>();
    p->Stop(true);  // Awake played with the defaults
    p->variation = 0;
    p->bursts = {{0, count}};
    setup(*p);
    p->Play();
    return p;
  }

  std::vector<Vec3> Positions(const ParticleSystem& p) {
    std::vector<Vec3> out;
    for (const auto& particle : p.particles())
      out.push_back(particle.position);
    return out;
  }
};

TEST_F(ParticleSystemTest, BurstsComeOutOnTimeAndDieAfterTheirLifetime) {
  auto* p = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
  p->playOnAwake = false;
  p->variation = 0;
  p->startLifetime = 1;
  p->bursts = {{0, 10}, {0.5f, 5}};
  p->Play();
  EXPECT_EQ(p->particleCount(), 10);  // the time-0 burst at once
  Frame();                            // the first frame has no time
  RunSeconds(0.45);
  EXPECT_EQ(p->particleCount(), 10);
  RunSeconds(0.1);
  EXPECT_EQ(p->particleCount(), 15);
  RunSeconds(0.5);  // 1.05 s: the first burst has died
  EXPECT_EQ(p->particleCount(), 5);
  EXPECT_TRUE(p->isPlaying());
  EXPECT_FALSE(p->isEmitting());  // one cycle, not looping
  RunSeconds(0.5);
  EXPECT_EQ(p->particleCount(), 0);
  EXPECT_FALSE(p->isPlaying());
}

TEST_F(ParticleSystemTest, LoopingStreamsAndTheCap) {
  auto* p = GameObject::Create("Smoke")->AddComponent<ParticleSystem>();
  p->looping = true;
  p->duration = 0.5f;
  p->rateOverTime = 20;
  p->startLifetime = 10;
  p->variation = 0;
  p->maxParticles = 30;
  Frame();
  RunSeconds(1.0);
  EXPECT_NEAR(p->particleCount(), 20, 1);  // 20 per second across two cycles
  RunSeconds(2.0);
  EXPECT_EQ(p->particleCount(), 30);
  p->Stop(true);
  EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(ParticleSystemTest, TheSameSceneGivesTheSameParticlesWithoutTouchingTheGameRandom) {
  auto boom = [](ParticleSystem& p) {
    p.gravityModifier = 1;
    p.shapeRadius = 0.5f;
    p.variation = 0.3f;
  };
  auto* a = AddBurst("Boom", 40, boom);
  auto* b = AddBurst("Boom", 40, boom);
  auto* other = AddBurst("Confetti", 40, boom);
  const uint32_t gameRollBefore = RandomGenerator(7).NextU32();
  Frame();
  RunSeconds(0.5);
  EXPECT_EQ(Positions(*a), Positions(*b));  // same name and seed: the same burst
  EXPECT_NE(Positions(*a), Positions(*other));
  // The engine's generator (seed 7) is untouched: its next number is still the first one.
  EXPECT_EQ(Random::generator().NextU32(), gameRollBefore);
}

TEST_F(ParticleSystemTest, GravityPullsAndFadeOutLowersAlpha) {
  auto* p = AddBurst("Drops", 20, [](ParticleSystem& s) {
    s.startLifetime = 2;
    s.gravityModifier = 1;
    s.startSpeed = 0;
    s.startColor = Color::Rgb8(255, 0, 0);
  });
  Frame();
  RunSeconds(1.0);
  for (const auto& particle : p->particles()) {
    EXPECT_NEAR(particle.position.y, -0.5f * 9.81f, 0.3f);  // s = g t^2 / 2
    EXPECT_NEAR(p->ColorOf(particle).a, 0.5f, 0.02f);       // half its life
  }
}

TEST_F(ParticleSystemTest, TrailsKeepRecentPointsOnly) {
  GameObject* ball = GameObject::Create("Ball");
  auto* trail = ball->AddComponent<TrailRenderer>();
  trail->time = 0.19f;
  trail->minVertexDistance = 0.1f;
  Frame();
  for (int i = 0; i < 30; ++i) {
    ball->transform().SetPosition({float(i) * 0.5f, 0, 0});
    Frame();
  }
  // Points younger than 0.19 s at 60 frames per second: the last 12 positions.
  ASSERT_EQ(trail->points().size(), 12u);
  EXPECT_EQ(trail->points().front().position, (Vec3{9, 0, 0}));
  EXPECT_EQ(trail->points().back().position, (Vec3{14.5f, 0, 0}));
  Frame();  // standing still adds nothing, and the oldest point ages out
  EXPECT_EQ(trail->points().size(), 11u);
  EXPECT_EQ(trail->points().back().position, (Vec3{14.5f, 0, 0}));
}

// Effects move only while enabled on an active object, pick up again when switched back on, and
// one destroyed between frames leaves the others moving.
TEST_F(ParticleSystemTest, OnlyEnabledEffectsOnActiveObjectsMove) {
  const auto burst = [](ParticleSystem& p) { p.startLifetime = 10; };
  ParticleSystem* off = AddBurst("Off", 1, burst);
  ParticleSystem* hidden = AddBurst("Hidden", 1, burst);
  ParticleSystem* gone = AddBurst("Gone", 1, burst);
  ParticleSystem* on = AddBurst("On", 1, burst);
  GameObject* mover = GameObject::Create("Mover");
  auto* trail = mover->AddComponent<TrailRenderer>();
  trail->time = 10;
  trail->minVertexDistance = 0.1f;
  Frame();
  off->SetEnabled(false);
  hidden->gameObject().SetActive(false);
  Destroy(&gone->gameObject());
  trail->SetEnabled(false);
  const size_t points = trail->points().size();
  Frame();
  RunSeconds(0.5);
  const auto age = [](const ParticleSystem& p) { return p.particles().front().age; };
  EXPECT_NEAR(age(*on), 0.5f, 0.05f);
  EXPECT_FLOAT_EQ(age(*off), 0);
  EXPECT_FLOAT_EQ(age(*hidden), 0);
  mover->transform().SetPosition({1, 0, 0});
  Frame();
  EXPECT_EQ(trail->points().size(), points);

  off->SetEnabled(true);
  hidden->gameObject().SetActive(true);
  trail->SetEnabled(true);
  RunSeconds(0.5);
  EXPECT_NEAR(age(*off), 0.5f, 0.05f);
  EXPECT_NEAR(age(*hidden), 0.5f, 0.05f);
  EXPECT_NEAR(age(*on) - age(*off), 0.5f, 0.05f);  // what it moved while the other was off
  ASSERT_FALSE(trail->points().empty());
  EXPECT_EQ(trail->points().back().position, (Vec3{1, 0, 0}));
}

}  // namespace
}  // namespace sg
