#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

class AudioSource;
class BumperCarGameController;
class Collider2D;
class Rigidbody2D;

// A metal ball. It leaves its launch point along its local y axis at `Speed`, stays on its
// template's layer (which the bots' sensors ignore) for 1.5 s, and bounces by the reflection
// rule: every contact reflects the velocity of the last physics step about the first contact's
// normal, and a car hitting a slow ball (below 5) sends it off half as fast again. A ball that
// crosses a goal line costs that side a life once and flies on for 3 s before it goes.
//
// A ball caught in a loop that never reaches a goal (two walls facing each other once sides are
// knocked out) would hold its launcher slot for ever: after `MaxLifeTime` seconds without a goal
// it goes and gives its slot back, costing nobody a life.
class MetalBallScript : public Component {
 public:
  MetalBallScript();

  Ref<Rigidbody2D> rb;
  Vec2 oldVel;
  Ref<AudioSource> Source;
  Ref<BumperCarGameController> BGC;
  Ref<Collider2D> MyCollider;
  float Speed = 4;
  float mySpeed = 0;
  ClipPtr SpawnSound, TriggerSound1, TriggerSound2, HitSound1, HitSound2, HitSound3;

  float MaxLifeTime = 30;

  static constexpr float kSlowSpeed = 5;    // a car speeds up balls slower than this
  static constexpr float kCarBoost = 1.5f;  // by this factor
  static constexpr float kSpawnSeconds = 1.5f;
  static constexpr float kAfterGoalSeconds = 3;

  // The reflection rule, as a pure function: `velocity` reflected about `normal`, sped up by
  // the boost when a car hits a ball slower than kSlowSpeed.
  static Vec2 Bounce(Vec2 velocity, Vec2 normal, bool hitCar);

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;

  void ChangeLayer();
  void DestroyObject();

  bool scored() const { return scored_; }

 private:
  void Play(const ClipPtr& clip);

  bool scored_ = false;
  bool gone_ = false;
  float age_ = 0;
};

}  // namespace sg
