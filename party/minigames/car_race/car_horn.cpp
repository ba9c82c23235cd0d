/*
 * Plays at most one randomly picked horn, for the first car to enter the trigger; IsHorn shuts out
 * later ones.
 */
#include "party/minigames/car_race/car_horn.h"

#include "party/framework/party_slots.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/random/random.h"

namespace sg {

namespace {
bool IsCar(const Collider2D& collider) {
  if (collider.CompareTag(PartySlots::kParticipantTag))
    return true;
  // A car's collider may sit on a child with another tag, so the body it is attached to is checked
  // as well.
  const Rigidbody2D* body = collider.attachedRigidbody();
  return body != nullptr && body->CompareTag(PartySlots::kParticipantTag);
}
}  // namespace

void CarHorn::OnTriggerEnter2D(Collider2D& other) {
  if (IsHorn || !IsCar(other))
    return;
  IsHorn = true;
  const int pick = Random::Range(1, 5);  // 1..4; 4 stays silent
  if (pick <= 3 && Source && Horns[size_t(pick - 1)])
    Source->PlayOneShot(Horns[size_t(pick - 1)]);
}

}  // namespace sg
