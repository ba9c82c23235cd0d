#pragma once

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

class Animator;
class CharacterController;
class CharacterEffects;

// The runner body the player's runner and the bots share. It runs on its own in the direction it
// faces (yaw 90° right, 270° left), jumps when asked while it has jumps left, slides down a wall
// directly ahead, and a jump off a wall turns it around.
//
// Gravity is added to the vertical speed once per frame, not per second: the courses (jump force,
// gravity factor, gap widths) are tuned for the fixed 60 frames per second of the engine.
class CharacterMovement : public Component {
 public:
  static constexpr float kWallRayLength = 0.45f;
  static constexpr float kGroundedFallSpeed = -1;
  static constexpr float kWallSlideFallSpeed = -4;
  static constexpr float kHighJumpSpeed = 30;
  static constexpr float kBoostSpeed = 7;
  static constexpr float kBoostSeconds = 10;
  static constexpr int kJumps = 2;

  CharacterMovement();

  float moveSpeed = 5;      // units/s
  float jumpForce = 18;     // units/s given by a jump
  float airTime = 0;        // s since the runner last touched ground or a wall
  bool movingRight = true;  // true: yaw 90°, false: yaw 270°
  int jumpCount = kJumps;   // jumps left
  float gravityMultiplyier = 6;
  bool highJump = false;  // a pad launch is pending
  bool isGrounded = false;
  bool isSliding = false;  // a wall directly ahead
  bool jump = false;       // a jump is pending
  bool freeze = false;     // no horizontal motion and no jump requests
  Vec3 moveDirection{};    // current velocity
  Ref<CharacterController> controller;
  Ref<Animator> anim;
  Ref<CharacterEffects> effects;
  Prefab trailing;  // the speed-boost trail

  void Awake() override;
  void Update() override;

  void Jump();
  void UpdateJumpCount() { jumpCount = kJumps; }
  void Freze() { freeze = true; }
  void Unfreze() { freeze = false; }
  void StartRunning();
  void Dance();
  void Turn();
  // Asks the host for rewarded video 3; the bridge's reward then calls SpeedBtn.
  void MoveButton();
  // Starts the speed boost when this is the player's runner (tagged "Player").
  void SpeedBtn();

  bool IsPlayersRunner() const;
  // The running speed the boosts return to; equals moveSpeed while no boost runs.
  float baseSpeed() const { return boostsRunning_ > 0 ? baseSpeed_ : moveSpeed; }
  int boostsRunning() const { return boostsRunning_; }

 private:
  void FaceRunningDirection();
  void CheckGround();
  void CheckWall();
  void Move();
  Routine RunAfterRandomWait();
  Routine Boost();

  float baseSpeed_ = 0;
  int boostsRunning_ = 0;
};

}  // namespace sg
