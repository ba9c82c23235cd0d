#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/graphics/sprite.h"
#include "platform/math/color.h"
#include "platform/math/vec.h"
#include "platform/random/random.h"

namespace sg {

// Where new particles start and which way they fly.
enum class ParticleShape {
  kSphere,      // any direction
  kHemisphere,  // any direction with a positive local y
  kCone,        // within coneAngle of the local +y axis
  kCircle,      // in the local xy plane (2D games)
};

// A burst of `count` particles `time` seconds into each cycle.
struct ParticleBurst {
  float time = 0;
  int count = 10;
};

// Bursts and streams of small billboards (explosions, sparks, confetti). The simulation runs in
// every run, headless too, once per frame after LateUpdate on the game clock (or the unscaled
// clock), so tests can count live particles. It is deterministic: each system draws its random
// numbers from its own generator, seeded by `randomSeed` and the object's name, never from the
// game's generator, so effects do not change what the game rolls.
class ParticleSystem : public Component {
 public:
  struct Particle {
    Vec3 position;  // world units; relative to the transform when not simulating in world space
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 0.2f;
    float rotationDeg = 0;
    float spinDeg = 0;  // degrees per second
  };

  // One cycle of `duration` seconds: bursts at their times, plus rateOverTime per second.
  float duration = 1;
  bool looping = false;
  bool playOnAwake = true;
  bool useUnscaledTime = false;
  bool simulateInWorldSpace = true;
  Color startColor = Color::White();
  bool fadeOut = true;     // alpha falls to 0 over each particle's life
  float endSizeScale = 1;  // size at the end of life, as a multiple of the start size
  float startLifetime = 1;
  float startSpeed = 3;
  float startSize = 0.2f;
  float variation = 0.3f;     // each start value varies by up to this fraction either way
  float gravityModifier = 0;  // multiple of the 3D gravity
  float rateOverTime = 0;     // particles per second while emitting
  std::vector<ParticleBurst> bursts;
  int maxParticles = 1000;
  ParticleShape shape = ParticleShape::kSphere;
  float shapeRadius = 0;  // particles start anywhere within this distance of the origin
  float coneAngle = 25;   // degrees, kCone only
  Sprite sprite = Sprite::Circle();
  int sortingLayer = 0;
  int sortingOrder = 0;
  uint32_t randomSeed = 0;

  // Starts a new cycle from its beginning (bursts at time 0 come out at once).
  void Play();
  // Stops emitting; live particles finish their lives unless `clear` is set.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  // Emits `count` particles now, playing or not.
  void Emit(int count);
  // Emitting, or particles still alive.
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return int(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // The colour of a particle at its age.
  Color ColorOf(const Particle& p) const;
  float SizeOf(const Particle& p) const;

  // Advances the simulation by `dt` seconds (the engine does this once per frame).
  void Simulate(float dt);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void EmitOne();
  float Vary(float value);
  Vec3 RandomDirection();

  std::vector<Particle> particles_;
  RandomGenerator random_;
  bool seeded_ = false;
  bool emitting_ = false;
  float cycleTime_ = 0;
  float rateCarry_ = 0;
};

}  // namespace sg
