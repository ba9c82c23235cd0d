/*
 * Moves a runner by turning requests into velocity once per frame. Jump and the highJump flag only
 * leave a request, and Move spends it during Update, after the ground and wall checks it depends
 * on. The facing direction doubles as the running direction, so turning the object is what
 * reverses it. Within this class only UpdateJumpCount refills the jumps; landing does not. Boost
 * coroutines share one saved speed and a running count.
 */
#include "games/human_race/character_movement.h"

#include "games/human_race/character_effects.h"
#include "games/human_race/host_lookup.h"
#include "games/human_race/human_race_tags.h"
#include "platform/core/game_object.h"
#include "platform/graphics/animator.h"
#include "platform/physics3d/character_controller.h"
#include "platform/physics3d/physics.h"
#include "platform/random/random.h"
#include "platform/time/time.h"
#include "shell/service.h"

namespace sg {

namespace {
constexpr float kRightYaw = 90;
constexpr float kLeftYaw = 270;
constexpr int kVideoSpeedBoost = 3;
const Vec3 kTrailOffset{0, -0.47f, -0.29f};
}  // namespace

CharacterMovement::CharacterMovement() {
  Expose("Jump", [this] { Jump(); });
  Expose("UpdateJumpCount", [this] { UpdateJumpCount(); });
  Expose("Freze", [this] { Freze(); });
  Expose("Unfreze", [this] { Unfreze(); });
  Expose("StartRunning", [this] { StartRunning(); });
  Expose("Dance", [this] { Dance(); });
  Expose("Turn", [this] { Turn(); });
  Expose("MoveButton", [this] { MoveButton(); });
  Expose("SpeedBtn", [this] { SpeedBtn(); });
}

void CharacterMovement::Awake() {
  controller = gameObject().GetComponent<CharacterController>();
  anim = gameObject().GetComponentInChildren<Animator>();
  effects = gameObject().GetComponent<CharacterEffects>();
  // The upper bound is exclusive, so the idle clip is one of 0 to 3.
  if (anim)
    anim->SetInteger("Random Idle ID", Random::Range(0, 4));
  FaceRunningDirection();
  // The runner waits here until StartRunning or Unfreze releases it.
  freeze = true;
}

void CharacterMovement::Update() {
  // Both checks have to precede Move, which uses isGrounded and isSliding to limit the fall and to
  // classify a jump.
  CheckGround();
  CheckWall();
  Move();
  if (anim) {
    anim->SetBool("Air", !isGrounded);
    anim->SetBool("Slide", isSliding);
    anim->SetBool("Boost", boostsRunning_ > 0);
  }
}

void CharacterMovement::CheckGround() {
  if (controller && controller->isGrounded()) {
    if (!isGrounded) {
      // moveDirection still holds the previous frame's velocity, so this is the speed of the
      // impact; Move replaces it later in the frame.
      if (anim)
        anim->SetFloat("Fall speed", -moveDirection.y);
      airTime = 0;
      if (anim)
        anim->ResetTrigger("DoubleJump");  // a second jump the clip never showed is over
      if (effects)
        effects->Landing();
    }
    isGrounded = true;
  } else {
    isGrounded = false;
  }
}

void CharacterMovement::CheckWall() {
  isSliding = Physics::Raycast(transform().position(), transform().forward(), kWallRayLength,
                               Physics::kAllLayers);
  // Move adds the frame time again while the runner is off the ground, so during a slide airTime
  // stays at one frame's length.
  if (isSliding)
    airTime = 0;
}

void CharacterMovement::Move() {
  // Forward x is 1 facing right and -1 facing left, which gives the speed its sign.
  float x = (freeze || isSliding) ? 0.0f : transform().forward().x * moveSpeed;
  float y = moveDirection.y + Physics::gravity().y * gravityMultiplyier;  // per frame, by design
  // Gravity would otherwise pile up while standing, and a runner leaving an edge would drop at
  // full speed instead of starting from -1.
  if (y < kGroundedFallSpeed && isGrounded)
    y = kGroundedFallSpeed;
  // Limits only the fall: a runner still rising along the wall keeps its upward speed.
  if (isSliding && y < kWallSlideFallSpeed)
    y = kWallSlideFallSpeed;
  if (jump && jumpCount >= 1) {
    if (isSliding)
      Turn();  // a wall jump: x is already 0, the runner leaves the wall from the next frame
    // A jump in the air that no wall gives is the second one: it plays its own clip.
    const bool secondJump = !isGrounded && !isSliding && jumpCount < kJumps;
    // A runner that walks off a ledge still has 2 jumps, so its first jump in the air does not
    // play this clip.
    if (secondJump && anim)
      anim->SetTrigger("DoubleJump");
    --jumpCount;
    // Replaces the falling speed instead of adding to it, so a jump is equally strong at any point
    // of a fall. It has to follow the two limits above.
    y = jumpForce;
    jump = false;
    if (effects)
      effects->Jump();
  }
  // Handled after the normal jump, so a pad wins when both are pending: the speed is 30, not 18.
  // The launch itself spends no jump.
  if (highJump) {
    y = kHighJumpSpeed;
    highJump = false;
    if (effects)
      effects->Jump();
  }
  if (!isGrounded)
    airTime += Time::deltaTime();
  // Zero depth speed keeps the runner in the plane of the course.
  moveDirection = {x, y, 0};
  if (controller)
    controller->Move(moveDirection * Time::deltaTime());
}

void CharacterMovement::Jump() {
  // A request made while frozen is dropped, not saved for the start.
  if (freeze || jumpCount <= 0)
    return;
  jump = true;
}

void CharacterMovement::StartRunning() {
  StartCoroutine(RunAfterRandomWait());
}

Routine CharacterMovement::RunAfterRandomWait() {
  // A wait of up to half a second staggers the runners' starts.
  co_await WaitForSeconds{Random::Range(0.0f, 0.5f)};
  freeze = false;
  if (anim)
    anim->SetTrigger("Start");
}

void CharacterMovement::Dance() {
  // Facing along the depth axis leaves forward x at about 0, so Move gives no horizontal speed
  // even when the runner is not frozen. movingRight keeps its value.
  transform().SetEulerAngles({0, 180, 0});
  if (anim)
    anim->SetTrigger("Dance");
}

void CharacterMovement::Turn() {
  movingRight = !movingRight;
  FaceRunningDirection();
}

void CharacterMovement::FaceRunningDirection() {
  transform().SetEulerAngles({0, movingRight ? kRightYaw : kLeftYaw, 0});
}

void CharacterMovement::MoveButton() {
  if (Service* service = MainCameraService())
    service->CallVideo(kVideoSpeedBoost);
}

bool CharacterMovement::IsPlayersRunner() const {
  return gameObject().CompareTag(human_race_tags::kPlayer);
}

void CharacterMovement::SpeedBtn() {
  if (IsPlayersRunner())
    StartCoroutine(Boost());
}

Routine CharacterMovement::Boost() {
  // Boosts may overlap: the speed to return to is the one from before the first, and it comes
  // back when the last one ends.
  if (boostsRunning_++ == 0)
    baseSpeed_ = moveSpeed;
  // Set, not added, so overlapping boosts do not stack.
  moveSpeed = kBoostSpeed;
  // Each boost owns a trail and removes just that one; without a prefab the boost runs with no
  // trail.
  Ref<GameObject> trail = trailing ? trailing.Instantiate(&gameObject()) : nullptr;
  if (trail)
    trail->transform().SetLocalPosition(kTrailOffset);
  co_await WaitForSeconds{kBoostSeconds};
  // With boosts started at 0 s and 4 s, the end at 10 s leaves one running and the speed at 7; the
  // end at 14 s restores the saved speed.
  if (--boostsRunning_ == 0)
    moveSpeed = baseSpeed_;
  if (trail)
    Destroy(trail.get());
}

}  // namespace sg
