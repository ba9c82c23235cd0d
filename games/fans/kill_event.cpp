/*
 * Decides what happens when one character's part touches another's. OnTriggerEnter resolves both
 * parts to their characters and Meet applies the rule. An eaten computer character hands its fans
 * to the eater and is destroyed; an eaten player is switched off, its fans are released and the
 * match stops.
 */
#include "games/fans/kill_event.h"

#include "games/fans/control_script.h"
#include "games/fans/elimination_text_behaviour.h"
#include "games/fans/fans_keys.h"
#include "games/fans/follow_the_collided_player.h"
#include "games/fans/fs_global.h"
#include "games/fans/time_behaviour.h"
#include "games/fans/winner.h"
#include "platform/core/game_object.h"
#include "platform/physics3d/box_collider.h"
#include "platform/physics3d/collider.h"

namespace sg {

bool KillEvent::isend = false;

namespace {
// Only the direct parent is examined, so a collider nested deeper, such as a sense trigger under
// the body, belongs to no character here.
ControlScript* CharacterOf(const GameObject& part) {
  Transform* parent = part.transform().parent();
  if (parent == nullptr)
    return nullptr;
  GameObject& character = parent->gameObject();
  if (!character.CompareTag(fans_keys::kPlayerTag) && !character.CompareTag(fans_keys::kAiTag))
    return nullptr;
  return character.GetComponent<ControlScript>();
}

bool Gone(const GameObject& character) {
  return character.isDestroyPending() || !character.activeInHierarchy();
}
}  // namespace

void KillEvent::OnTriggerEnter(Collider& other) {
  ControlScript* eater = CharacterOf(gameObject());
  ControlScript* victim = CharacterOf(other.gameObject());
  if (eater == nullptr || victim == nullptr || eater == victim)
    return;
  Meet(*eater, *victim, other);
}

bool KillEvent::Meet(ControlScript& eater, ControlScript& victim, const Collider& victimPart) {
  if (TimeBehaviour::timer > kGraceClock)
    return false;
  // Two contacts of one pair in one step, or a victim already eaten by a third: it leaves once.
  if (Gone(eater.gameObject()) || Gone(victim.gameObject()))
    return false;
  // Equal counts eat nobody. When both sides report the contact, 6 against 5 succeeds only with
  // the 6 as eater.
  if (victim.NextSlot >= eater.NextSlot)
    return false;
  if (victim.gameObject().CompareTag(fans_keys::kAiTag)) {
    EatComputer(eater, victim, victimPart);
    return true;
  }
  if (victim.isPlayer()) {
    EatPlayer(victim, victimPart);
    return true;
  }
  return false;
}

void KillEvent::EatComputer(ControlScript& eater, ControlScript& victim,
                            const Collider& victimPart) {
  GameObject& part = eater.touchingPart ? *eater.touchingPart : gameObject();
  for (FollowTheCollidedPlayer* fan :
       GameObject::FindObjectsOfType<FollowTheCollidedPlayer>(true)) {
    // Fans are found by their colour material, not by their target. The last test stops a victim
    // without a material from claiming every fan that has none.
    if (fan->isDestroyPending() || fan->mainTexture() != victim.mainTexture || !victim.mainTexture)
      continue;
    fan->JoinCharacter(eater, part);
  }
  ++EliminationTextBehaviour::elimination;
  Burst(victimPart);
  // The object can outlive this call while its destruction is pending, so the count is cleared at
  // once.
  victim.NextSlot = 0;
  Destroy(&victim.gameObject());
}

void KillEvent::EatPlayer(ControlScript& victim, const Collider& victimPart) {
  for (FollowTheCollidedPlayer* fan :
       GameObject::FindObjectsOfType<FollowTheCollidedPlayer>(true)) {
    if (fan->isDestroyPending())
      continue;
    if (victim.mainTexture && fan->mainTexture() == victim.mainTexture)
      fan->StopFollowing();
    // Rivals' fans get their boxes back too; one that still follows switches its box off again at
    // the next character contact.
    if (fan->box)
      fan->box->SetEnabled(true);
  }
  FSGlobal::gamestart = false;
  Burst(victimPart);
  victim.gameObject().SetActive(false);
  if (text)
    text->SetActive(true);
  if (button)
    button->SetActive(true);
  isend = true;
  Winner::isgameover = true;
}

void KillEvent::Burst(const Collider& victimPart) {
  if (!particleExplosion)
    return;
  particleExplosion.Instantiate(victimPart.transform().position(), transform().rotation());
}

}  // namespace sg
