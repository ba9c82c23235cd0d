#pragma once

#include <cstdint>

#include "party/framework/party_participant.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace sg {

class AudioSource;
class Collider2D;
class GameObject;
class Rigidbody2D;
class RunGameController;
class Transform;

// One runner of the stickman run. It runs along its local x on its own once the race lets it
// (`IsSMove`); a tap (`PlayerButton`) flips its gravity, so it falls to the ceiling and runs
// upside down, or falls back to the floor. Saws ("Finish") and spikes ("Track1") kill it, a pad
// ("SpeedUp") gives it a short weightless dash, the finish line ("FinishLine") ends its race.
// A bot (`IsAIPlayer`) flips by its sensor rays (`Sensors`, every physics step).
//
// The runner's object is named after its colour and tagged "Player" and carries the body and
// its only solid collider. It is flipped by negating its vertical scale, so its local up axis
// always points away from the surface its gravity pulls it to.
class PlayerScript : public PartyParticipant {
 public:
  PlayerScript();

  Ref<RunGameController> controller;

  bool IsGound = false;   // the down probe found ground
  bool IsGound2 = false;  // the up probe found ground
  bool IsJump = false;    // a bot that has just flipped may not flip again yet
  Prefab Stars;           // shown where the runner crossed the finish line
  Prefab Dust;            // a puff where the runner lands
  Ref<Rigidbody2D> rb;
  int NumCount = 0;              // 0: runs on the floor; 1: gravity inverted, runs on the ceiling
  Transform* MyScale = nullptr;  // its own transform (lives as long as the runner)
  Ref<AudioSource> Source;
  ClipPtr Jump1, Jump2;  // flip to the ceiling; flip back to the floor
  ClipPtr Powerup;       // a speed pad (played on the pad's own source when it has one)
  float Movespeed = 4.5f;
  int IsSpeedUp = 0;  // 1 while a pad's dash runs
  bool IsGrounded = false;
  Prefab AfterImage;  // the dash's trail
  Color MyColor;      // the runner's colour at alpha 0.15, for the after-images
  float timer = 0;    // after-image timer
  Ref<GameObject> MySR;
  Prefab DeathEffect;
  float MyGravety = 2;  // gravity scale saved during a dash
  float GroundTimer = 0;
  bool GoTimer = false;
  float SensorLenght = 1.5f;
  Vec3 frontSensorPos{0.4f, -0.37f, 0};
  float FrontSideSensorPosition = 0.2f;
  uint32_t layerMask = 0;

  static constexpr float kGravityScale = 2;
  static constexpr float kCoyoteSeconds = 0.2f;  // a flip still counts this long after leaving
  static constexpr float kDashSeconds = 0.35f;
  static constexpr float kDashImpulse = 1.6f;  // per frame
  static constexpr float kAfterImageSeconds = 0.015f;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnCollisionStay2D(const Collision2D& collision) override;
  void OnCollisionExit2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;

  // A human's tap. Ignored for a bot, in the air and during a dash; it does not wait for the
  // race to start, so a human can flip on the start platform.
  void PlayerButton();
  // A bot's flip: allowed again 0.5 s later (`JumpOff`), ignored in the air or during a dash.
  void AiPlayerJump();
  void JumpOff();
  void SpeedDown();
  // A bot may not flip for `seconds` (`IsJump`; a JumpOff is scheduled for then).
  void HoldFlip(float seconds);
  // The bot's sensor step: rays ahead, probes down and up, diagonals towards saws.
  void Sensors();

  // The runner is out of the race: killed by a hazard, or taken out by the race (left behind by
  // the camera, stuck). Happens once; later calls do nothing. `vibrate`: a solid hazard.
  void Die(GameObject* attachTo, bool vibrate);
  // Crossed the finish line (once).
  void Finish();
  bool isOut() const { return out_; }
  // The runner's up axis in the world: away from the surface its gravity pulls it to.
  Vec2 upAxis() const;

 private:
  void Flip();
  void Grounded();
  void BotFlip();
  void PlaceAfterImage();
  Vec2 LocalPoint(float ahead, float up) const;
  Vec3 ownScale() const;

  bool out_ = false;
  double holdUntil_ = 0;
};

}  // namespace sg
