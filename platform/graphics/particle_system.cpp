/*
 * Emits, ages and removes the particles of one effect. Play, the bursts and the rate stream all go
 * through Emit, which seeds the generator on first use, holds to maxParticles and leaves the start
 * values to EmitOne. Simulate moves the living particles before it emits, so a new one stays at
 * its start point until the next call. ColorOf and SizeOf work out the look from a particle's age,
 * so nothing about fading is stored.
 */
#include "platform/graphics/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/system_registry.h"
#include "platform/graphics/effect_simulation.h"
#include "platform/physics3d/physics.h"

namespace sg {

namespace {
// FNV-1a: a stable hash of the object's name, so that seeds do not depend on creation order.
uint32_t HashName(const std::string& name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}
}  // namespace

void ParticleSystem::Awake() {
  SystemRegistry::Current().Get<EffectSimulation>();
  if (playOnAwake)
    Play();
}

void ParticleSystem::OnEnable() {
  SystemRegistry::Current().Get<EffectSimulation>().Add(*this);
}

void ParticleSystem::OnDisable() {
  if (auto* effects = SystemRegistry::Current().Find<EffectSimulation>())
    effects->Remove(*this);
}

void ParticleSystem::Play() {
  emitting_ = true;
  cycleTime_ = 0;
  rateCarry_ = 0;
  // Bursts at time 0 must come out here, because Simulate looks only at times strictly after the
  // cycle time it starts from. Particles already alive are kept.
  for (const ParticleBurst& b : bursts) {
    if (b.time <= 0)
      Emit(b.count);
  }
}

void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  if (clear)
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
  // Seeding waits for the first emission, so a randomSeed set before then counts and a later
  // change does not.
  if (!seeded_) {
    random_.Seed((uint64_t(randomSeed) << 32) ^ HashName(gameObject().name()));
    seeded_ = true;
  }
  // Particles over the limit are dropped, not postponed: with 995 alive and a limit of 1000,
  // Emit(10) adds 5.
  for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i)
    EmitOne();
}

float ParticleSystem::Vary(float value) {
  const float t = float(random_.NextUnit()) * 2 - 1;
  return value * (1 + variation * t);
}

Vec3 ParticleSystem::RandomDirection() {
  // Rejection sampling keeps the directions uniform and uses our generator only.
  for (;;) {
    Vec3 v{float(random_.NextUnit()) * 2 - 1, float(random_.NextUnit()) * 2 - 1,
           float(random_.NextUnit()) * 2 - 1};
    if (shape == ParticleShape::kCircle)
      v.z = 0;
    const float len2 = v.SqrLength();
    // Points outside the unit sphere would favour the cube's corners, and points near the centre
    // are too short to normalise well.
    if (len2 < 1e-4f || len2 > 1)
      continue;
    v = v / std::sqrt(len2);
    if (shape == ParticleShape::kHemisphere)
      v.y = std::fabs(v.y);
    if (shape == ParticleShape::kCone) {
      // Tilt +y towards the random direction by up to the cone angle.
      const Vec3 side = Vec3{v.x, 0, v.z}.Normalized();
      const float tilt = coneAngle * kDeg2Rad * float(random_.NextUnit());
      v = Vec3{0, std::cos(tilt), 0} + side * std::sin(tilt);
    }
    return v;
  }
}

void ParticleSystem::EmitOne() {
  Particle p;
  const Vec3 localDir = RandomDirection();
  Vec3 localStart{};
  if (shapeRadius > 0)
    localStart = localDir * (shapeRadius * float(random_.NextUnit()));
  // The lower bound keeps the divisions by lifetime in ColorOf and SizeOf away from zero, however
  // large the variation.
  p.lifetime = std::max(0.01f, Vary(startLifetime));
  p.size = std::max(0.0f, Vary(startSize));
  p.rotationDeg = float(random_.NextUnit()) * 360;
  p.spinDeg = (float(random_.NextUnit()) * 2 - 1) * 180;
  const Vec3 localVelocity = localDir * Vary(startSpeed);
  if (simulateInWorldSpace) {
    const Transform& t = transform();
    p.position = t.TransformPoint(localStart);
    p.velocity = t.TransformDirection(localVelocity);
  } else {
    p.position = localStart;
    p.velocity = localVelocity;
  }
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0)
    return;
  const Vec3 gravity = Physics::gravity() * gravityModifier;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    p.rotationDeg += p.spinDeg * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!emitting_)
    return;
  const float before = cycleTime_;
  cycleTime_ += dt;
  for (const ParticleBurst& b : bursts) {
    // The window excludes its start and includes its end, so a burst that falls on a frame
    // boundary fires in one frame, not two.
    if (b.time > before && b.time <= cycleTime_)
      Emit(b.count);
  }
  // The fraction is carried over: at 50 per second and a dt of 0.016, the first step gives 0.8 and
  // emits none, the next gives 1.6, emits 1 and keeps 0.6.
  rateCarry_ += rateOverTime * dt;
  const int stream = int(rateCarry_);
  rateCarry_ -= float(stream);
  Emit(stream);
  if (cycleTime_ >= duration) {
    if (looping) {
      // Subtracting keeps the overshoot: 1.01 in a cycle of 1 becomes 0.01. Bursts up to that
      // point fire now, since the next window starts after it.
      cycleTime_ -= duration;
      for (const ParticleBurst& b : bursts) {
        if (b.time <= cycleTime_)
          Emit(b.count);
      }
    } else {
      emitting_ = false;
    }
  }
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  if (!fadeOut)
    return startColor;
  const float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
  return startColor.WithAlpha(startColor.a * (1 - life));
}

float ParticleSystem::SizeOf(const Particle& p) const {
  const float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
  // Linear in age: with an endSizeScale of 3, a particle halfway through its life is drawn at
  // twice its size.
  return p.size * (1 + (endSizeScale - 1) * life);
}

}  // namespace sg
