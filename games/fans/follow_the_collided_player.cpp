#include "games/fans/follow_the_collided_player.h"

#include "games/fans/control_script.h"
#include "games/fans/fans_keys.h"
#include "platform/core/game_object.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics3d/box_collider.h"
#include "platform/random/random.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"

namespace sg {

namespace {
constexpr float kFirstHopMin = 1, kFirstHopMax = 4;
constexpr float kUpSeconds = 0.15f, kDownSeconds = 0.2f, kRestSeconds = 4;
constexpr float kFollowRate = 10;  // times the step: the share of the way closed per step
constexpr float kLeaveAfter = 1;   // seconds a fan past the formation stays

// The character whose part `collider` is: the collider's object's parent, when it is tagged as
// a character.
ControlScript* CharacterOf(const Collider& collider) {
  Transform* parent = collider.gameObject().transform().parent();
  if (parent == nullptr)
    return nullptr;
  GameObject& character = parent->gameObject();
  if (!character.CompareTag(fans_keys::kPlayerTag) && !character.CompareTag(fans_keys::kAiTag))
    return nullptr;
  return character.GetComponent<ControlScript>();
}
}  // namespace

void FollowTheCollidedPlayer::Start() {
  StartCoroutine(Hop());
}

Routine FollowTheCollidedPlayer::Hop() {
  co_await WaitForSecondsRealtime{Random::Range(kFirstHopMin, kFirstHopMax)};
  while (hopper) {
    Tween::MoveLocalTo(*hopper, {0, kHopHeight - kRestHeight, 0}, kUpSeconds, true);
    co_await WaitForSecondsRealtime{kUpSeconds};
    if (!hopper)
      co_return;
    Tween::MoveLocalTo(*hopper, {0, 0, 0}, kDownSeconds, true);
    co_await WaitForSecondsRealtime{kRestSeconds};
  }
}

const MaterialPtr& FollowTheCollidedPlayer::mainTexture() const {
  static const MaterialPtr kNone;
  return Myrend ? Myrend->sharedMaterial : kNone;
}

void FollowTheCollidedPlayer::OnTriggerEnter(Collider& other) {
  ControlScript* character = CharacterOf(other);
  if (character == nullptr || character->gameObject().isDestroyPending())
    return;
  // A fan that already follows keeps its character (two collectors in one step must not split
  // it between one's count and the other's formation).
  if (follow) {
    if (box)
      box->SetEnabled(false);
    return;
  }
  JoinCharacter(*character, other.gameObject());
}

void FollowTheCollidedPlayer::JoinCharacter(ControlScript& character, GameObject& touchingPart) {
  target = &character.gameObject();
  const ControlScript::Slot slot = character.TakeSlot(touchingPart);
  CurrentOffset = slot.offset;
  if (slot.leavesSoon)
    Destroy(&gameObject(), kLeaveAfter);
  Dye(character.mainTexture);
  follow = true;
  if (box)
    box->SetEnabled(false);
}

void FollowTheCollidedPlayer::StopFollowing() {
  follow = false;
}

void FollowTheCollidedPlayer::Dye(const MaterialPtr& material) {
  if (!material)
    return;
  for (const Ref<MeshRenderer>& renderer : dyed) {
    if (renderer)
      renderer->SetSharedMaterial(material);
  }
  if (Myrend)
    Myrend->SetSharedMaterial(material);
}

void FollowTheCollidedPlayer::FixedUpdate() {
  if (!follow || !target)
    return;
  const Vec3 at = transform().position();
  const Vec3 leader = target->transform().position();
  const Vec3 slot{leader.x + CurrentOffset.x, at.y, leader.z + CurrentOffset.y};
  transform().SetPosition(Vec3::Lerp(at, slot, kFollowRate * Time::deltaTime()));
}

}  // namespace sg
