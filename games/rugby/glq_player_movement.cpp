/*
 * Steers the player's runner once per late frame. LateUpdate asks Held whether there is input and,
 * unless the runner is being knocked back, turns the result of Stick into a yaw and moves it
 * forward within the area limits. AutopilotStick converts a world direction into a stick value, so
 * the autopilot and the player share the same movement path. Only the stick's direction matters: a
 * slight push runs as fast as a full one.
 */
#include "games/rugby/glq_player_movement.h"

#include <cmath>

#include "games/rugby/ball_holding.h"
#include "games/rugby/character_animations.h"
#include "games/rugby/glq_player_controller.h"
#include "games/rugby/rugby_keys.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/time/time.h"
#include "platform/ui/joystick.h"

namespace sg {

namespace {

// The unsigned angle in degrees between two plane vectors; 0 when either is zero.
float UnsignedAngle(Vec2 a, Vec2 b) {
  const float lengths = a.Length() * b.Length();
  if (lengths < 1e-6f)
    return 0;
  // Clamped because rounding can push the quotient just past 1 or -1, where acos returns NaN.
  return std::acos(Clamp(Vec2::Dot(a, b) / lengths, -1, 1)) * kRad2Deg;
}

// The stick on the screen, or, while it is left alone, any keyboard set or pad: one player on
// the device steers with whichever is at hand.
Vec2 StickOrKeys(const Joystick* joystick) {
  Vec2 stick = joystick != nullptr ? joystick->Direction() : Vec2{};
  if (stick == Vec2{}) {
    for (int other = 1; other < kMaxPlayers; ++other)
      stick = stick + Input::PlayerAxes(other);
    // The devices are summed, so two pushed the same way could give a length of 2; this brings it
    // back to 1.
    if (stick.Length() > 1)
      stick = stick.Normalized();
  }
  return stick;
}

}  // namespace

float GLQPlayerMovement::YawFromStick(float h, float v) {
  const Vec2 stick{h, v};
  // The unsigned angle covers only half a turn, so the upper half is measured from the left and
  // the lower half from the right with 180 added: (1, -1) gives 180 + 45 = 225.
  if (v >= 0)
    return UnsignedAngle(stick, {-1, 0});
  return 180 + UnsignedAngle(stick, {1, 0});
}

Vec2 GLQPlayerMovement::StickTowards(Vec3 direction) {
  // The yaw is measured from +z towards +x. World +x gives 90 degrees and so the stick (0, 1),
  // which YawFromStick turns back into 90.
  const float yaw = std::atan2(direction.x, direction.z);
  return {-std::cos(yaw), std::sin(yaw)};
}

void GLQPlayerMovement::Start() {
  if (!playerConScript)
    playerConScript = gameObject().GetComponent<GLQPlayerController>();
  if (!charAnimScript)
    charAnimScript = gameObject().GetComponent<CharacterAnimations>();
  if (!rb)
    rb = gameObject().GetComponent<Rigidbody>();
  if (!joystick) {
    if (GameObject* stick = GameObject::Find(rugby_keys::kJoystick))
      joystick = stick->GetComponent<Joystick>();
  }
  if (charAnimScript)
    charAnimScript->currentState = CharacterAnimations::Idle2;
}

bool GLQPlayerMovement::Held() const {
  if (autopilot)
    return true;
  if (Input::GetMouseButton(0) || Input::touchCount() > 0)
    return true;
  // Keys and pads push the same stick without any pointer.
  return StickOrKeys(joystick.get()) != Vec2{};
}

Vec2 GLQPlayerMovement::Stick() {
  if (autopilot)
    return AutopilotStick();
  return StickOrKeys(joystick.get());
}

Vec2 GLQPlayerMovement::AutopilotStick() {
  const bool carrying = ball_holding::HeldBall(gameObject()) != nullptr;
  if (!endZone_)
    endZone_ = GameObject::FindWithTag(rugby_keys::kBlueEnd);
  GameObject* goal = carrying ? endZone_.get() : ball_holding::FindBall(ball_);
  // An empty stick does not stop the runner: Held stays true under autopilot, and a centred stick
  // means yaw 0.
  if (goal == nullptr)
    return {};
  Vec3 to = goal->transform().position() - transform().position();
  // Only the direction along the ground counts, so a goal straight above or below gives an empty
  // stick.
  to.y = 0;
  return to.Length() < 1e-3f ? Vec2{} : StickTowards(to);
}

void GLQPlayerMovement::ShowBubble(bool shown) {
  if (speedBubble)
    speedBubble->SetActive(shown);
}

void GLQPlayerMovement::LateUpdate() {
  Transform& t = transform();
  Vec3 at = t.position();
  // Puts the runner back at its standard height before it moves; a y of exactly 0 is left as it
  // is.
  if (at.y != 0) {
    at.y = rugby_keys::kRunnerHeight;
    t.SetPosition(at);
  }
  const bool carrying = ball_holding::HeldBall(gameObject()) != nullptr;
  const bool movingBack = playerConScript && playerConScript->playerMovingBack;
  // Without input, or while knocked back, the runner is not moved from here. A carrier keeps the
  // with-ball state and the bubble even when standing.
  if (!Held() || movingBack) {
    if (charAnimScript)
      charAnimScript->currentState =
          carrying ? CharacterAnimations::WithBallRunning : CharacterAnimations::Idle1;
    ShowBubble(carrying);
    return;
  }
  const Vec2 stick = Stick();
  const float yaw = YawFromStick(stick.x, stick.y);
  t.SetRotation(Quat::Euler(0, yaw, 0));
  at = at + t.forward() * (speed * Time::deltaTime());
  // The limits are plane vectors: their x bounds the world x, and their y bounds the world z.
  at.x = Clamp(at.x, areaMin.x, areaMax.x);
  at.z = Clamp(at.z, areaMin.y, areaMax.y);
  t.SetPosition(at);
  if (charAnimScript)
    charAnimScript->currentState =
        carrying ? CharacterAnimations::WithBallRunning : CharacterAnimations::WithoutBallRunning;
  ShowBubble(true);
}

}  // namespace sg
