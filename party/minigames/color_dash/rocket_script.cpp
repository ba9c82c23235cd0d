/*
 * Flies a rocket straight ahead and ends it at the first player or wall it meets. Start sets the
 * velocity once from the rocket's facing, and from then on only the trigger callback or the
 * lifetime timer ends the flight. The spent_ flag makes one rocket act on a single hit.
 */
#include "party/minigames/color_dash/rocket_script.h"

#include "party/framework/party_slots.h"
#include "party/minigames/color_dash/color_player.h"
#include "party/minigames/color_dash/color_tags.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/rigidbody2d.h"

namespace sg {

void RocketScript::Awake() {
  // The holder carries a FadingEffect of 0.05 s, far shorter than a rocket's flight.
  transform().SetParent(nullptr, true);
}

void RocketScript::Start() {
  if (auto* body = gameObject().GetComponent<Rigidbody2D>()) {
    const Vec3 right = transform().right();
    body->SetVelocity(Vec2{right.x, right.y} * Speed);
  }
  Destroy(&gameObject(), LifeTime);
}

void RocketScript::OnTriggerEnter2D(Collider2D& other) {
  if (spent_)
    return;
  // The tag sits on the object with the body, while the collider may belong to a child of it.
  GameObject& hit = other.attachedRigidbody() != nullptr ? other.attachedRigidbody()->gameObject()
                                                         : other.gameObject();
  if (hit.CompareTag(color_tags::kWall)) {
    spent_ = true;
    Destroy(&gameObject());
    return;
  }
  if (!hit.CompareTag(PartySlots::kParticipantTag))
    return;
  spent_ = true;
  if (auto* player = hit.GetComponent<ColorPlayer>())
    player->MoveOff();
  // The stars get the player as parent and follow it; the explosion has none and stays put.
  DizzyStars.Instantiate(hit.transform().position(), hit.transform().rotation(), &hit);
  const Transform& at = transform();
  SmallExplosion.Instantiate(at.position(), at.rotation());
  Destroy(&gameObject());
}

}  // namespace sg
