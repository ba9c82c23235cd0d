#pragma once

#include "party/framework/party_participant.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

class Animator;
class AudioSource;
class Rigidbody2D;
class SumoGameController;

// One wrestler. It turns on the spot all the time; while its player holds the button it stops
// turning and charges the way it faces. A wrestler faster than 2 that runs into a slower one
// shoves it; an ice block ("Hazard") throws it back and melts. Leaving the platform (a trigger
// area tagged "Ground") drops it into the water: it shrinks, splashes 0.15 s later and is gone.
// A bot (`IsAIPlayer`) charges when its ray along its facing meets a wrestler after its wait.
//
// The wrestler faces its local up. Its object is named after its colour and tagged "Player", and
// carries the body and the only collider.
class SumoPlayer : public PartyParticipant {
 public:
  SumoPlayer();

  Ref<SumoGameController> controller;

  bool IsRotation = true;           // turning on the spot (not charging)
  float Speed = 5;                  // turning speed, degrees per second
  float curSpeed = 5;               // taken from Speed at start
  float Movespeed = 0;              // forward force while charging
  float force = 5;                  // shove impulse given to a slower wrestler
  float IceForce = 20;              // recoil impulse from an ice block
  Vec3 MyScale{1, 1, 1};            // scale whenever the wrestler is enabled
  Vec3 NewScale{0.7f, 0.7f, 0.7f};  // scale while falling off
  Prefab WaterSplash;               // cloned where the wrestler fell in

  // Bot timing.
  float SensorLenght = 1.5f;
  float RandomTimer = 0;       // least time to wait before a charge: 0.4 to 1.3 s
  float InvokeRandomWait = 0;  // after a charge decision, until the wait starts over: 0.5 to 1.2 s
  float RandomWait = 0;        // waited so far

  float StepTimer = 0;
  float magnitude = 0;  // speed at the last frame

  Ref<AudioSource> Source, IceSource;
  ClipPtr Ball1, Ball2, Step1, Step2;
  Ref<Animator> Anim;
  Ref<Rigidbody2D> body;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnTriggerStay2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;

  // The held button: stop turning and charge from standstill / turn again.
  void PressButton();
  void ButtonUp();
  // Bot timer target: the wait starts over.
  void Wait();

  // Whether a wrestler moving at `mine` shoves one moving at `theirs` when they meet: only the
  // strictly faster one, and only above kShoveSpeed.
  static bool Shoves(float mine, float theirs);
  static constexpr float kShoveSpeed = 2;

  // Falling into the water: set once, by the first Ground area it leaves.
  bool isFalling() const { return falling_; }
  bool isCharging() const { return !IsRotation && IsSMove; }

 private:
  void BotLogic();
  void PlayAnimation(bool moving);
  void PlayBump(AudioSource* source);
  void Splash();

  bool falling_ = false;
};

}  // namespace sg
