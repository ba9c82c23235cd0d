/*
 * Drives the player's character by stick, keys or pads, or leaves the moving to the navigation
 * agent on autopilot. FixedUpdate sets the body's velocity and facing, while Update handles
 * throwing, the walk animation and falling out. Collisions either end a flight after a throw or
 * may start a lift of a bot. The lifting itself is WCharacter's work.
 */
#include "games/arena_brawler/wxg_player_movement.h"

#include "games/arena_brawler/arena_keys.h"
#include "games/arena_brawler/character_avatar.h"
#include "games/arena_brawler/enemy_behaviour.h"
#include "games/arena_brawler/global.h"
#include "games/arena_brawler/w_camera_follow.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/physics3d/collision.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/prefs/pref_store.h"
#include "platform/random/random.h"
#include "platform/ui/joystick.h"

namespace sg {

void WXGPlayerMovement::Start() {
  // The base Start runs the routine that changes the walk style, so it must still be called.
  WCharacter::Start();
  if (WCameraFollow::instance)
    WCameraFollow::instance->FollowedObject = &gameObject();
  if (!joystick)
    joystick = GameObject::FindObjectOfType<Joystick>();
  if (const CharacterAvatar* avatar = CharacterAvatar::Of(gameObject()))
    PlayerPrefs::SetString(arena_keys::kOurPlayerAvatar, avatar->avatarName);
}

Vec2 WXGPlayerMovement::Stick() const {
  Vec2 stick = joystick ? joystick->Direction() : Input::PlayerAxes(0);
  // One player on the device: every keyboard set and pad steers the same character.
  for (int other = 1; other < kMaxPlayers && stick == Vec2{}; ++other)
    stick = Input::PlayerAxes(other);
  // Only longer sticks are shortened: (1, 1) becomes about (0.71, 0.71), so diagonals are no
  // faster, and a half-pushed stick still walks slowly.
  if (stick.Length() > 1)
    stick = stick.Normalized();
  return stick;
}

// A held finger or mouse button counts even with the stick centred, so passing through the middle
// is not taken for letting go.
bool WXGPlayerMovement::Steering() const {
  return Input::GetMouseButton(0) || Input::touchCount() > 0 || Stick() != Vec2{};
}

void WXGPlayerMovement::FixedUpdate() {
  if (!Walk || autopilot || !rb)
    return;
  const Vec2 stick = Stick();
  // The stick's y moves along the world's z. The body's own vertical speed is kept, so that
  // falling goes on.
  const Vec3 velocity{stick.x * Speed, rb->velocity().y, stick.y * Speed};
  rb->SetVelocity(velocity);
  if (Steering()) {
    VelocityExpectY = {velocity.x, 0, velocity.z};
    // A finger resting on a centred stick gives a zero vector, which has no direction to look in;
    // the last facing stays.
    if (VelocityExpectY.SqrLength() > 1e-6f)
      transform().SetRotation(Quat::LookRotation(VelocityExpectY));
  }
}

void WXGPlayerMovement::Update() {
  if (!autopilot) {
    const bool steering = Steering();
    bool action = false;
    for (int p = 0; p < kMaxPlayers; ++p)
      action = action || Input::PlayerActionDown(p);
    // Letting go of the stick throws; so does the action button, for keys and pads.
    if ((wasSteering_ && !steering) || action)
      Throw();
    wasSteering_ = steering;
  }
  if (!HaveSomethingInTheHand && Walk) {
    // On autopilot the agent does the moving, so its velocity picks the animation instead of the
    // body's.
    Vec3 v = autopilot && agent ? agent->velocity() : (rb ? rb->velocity() : Vec3{});
    v.y = 0;
    WalkAnimation(v.Length());
  }
  // FellNow is true only once, so the fall is counted and the match ended a single time.
  if (FellNow())
    FallOut();
}

void WXGPlayerMovement::FallOut() {
  if (Global::instance) {
    Global::instance->CountOut(*this);
    Global::instance->EndMatch(Global::End::kPlayerOut);
  }
  // Deactivating comes last. The camera and the name label both watch for it: the camera stops
  // following and the label removes itself.
  gameObject().SetActive(false);
}

void WXGPlayerMovement::OnCollisionEnter(const Collision& collision) {
  vulnerbale = Random::Range(1, 4);
  if (collision.gameObject == nullptr)
    return;
  GameObject& other = *collision.gameObject;
  if (other.CompareTag(arena_keys::kArenaTag) && !Walk) {
    // Landing after a throw: the autopilot's agent takes over again.
    Landed();
    if (agent)
      agent->SetEnabled(true);
    return;
  }
  if (!other.CompareTag(arena_keys::kBotTag))
    return;
  WCharacter* bot = WCharacter::Of(other);
  // CanLift is asked before TakesTurn, because TakesTurn may record a turn and toss the coin,
  // which makes sense only when a lift is possible.
  if (bot == nullptr || !CanLift(*bot) || !TakesTurn(*bot))
    return;
  // The player's go: a roll of 2 or 3 lifts; a 1 leaves the bot its own go.
  if (vulnerbale >= 2)
    Lift(*bot, autopilot);
}

void WXGPlayerMovement::Scale() {
  WCharacter::Scale();
  if (WCameraFollow::instance)
    WCameraFollow::instance->PlayerGrew();
}

}  // namespace sg
